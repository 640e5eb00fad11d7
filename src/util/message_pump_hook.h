#pragma once
#include <cstddef>

namespace lumivex {

// Long loops of the portable code (fades, text walks) let the windows breathe by
// calling PumpPendingMessages. The Win32 layer installs its PumpMessages here; in the
// native build, and until something is installed, the call does nothing.
using MessagePumpFunction = void (*)();

void InstallMessagePump(MessagePumpFunction pump);
void PumpPendingMessages();

// Calls the pump on the first step and then once every `interval` steps, so a loop
// over a million characters stays responsive without paying for a queue check on
// every character.
class PumpEvery {
public:
    explicit PumpEvery(std::size_t interval) : interval_(interval) {}
    void Step() {
        if (countdown_ == 0) {
            PumpPendingMessages();
            countdown_ = interval_;
        }
        --countdown_;
    }

private:
    std::size_t interval_;
    std::size_t countdown_ = 0;
};

inline constexpr std::size_t kCharactersPerPump = 4096;

}  // namespace lumivex
