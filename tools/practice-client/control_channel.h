#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "command_text.h"
#include "delayed_calls.h"

namespace lumivex::practice {

// The tests' way in while the client runs: a hidden top-level window of class
// "LumivexPracticeControl", captioned with the instance name, that takes one command per
// WM_COPYDATA (dwData kCommandTag, the fields separated by zero bytes) and answers
// synchronously with the command's result (0: refused). It also carries the timers of
// the delayed calls and the "hang" fault, which stops the whole user-interface thread.
class ControlChannel {
  public:
    static constexpr ULONG_PTR kCommandTag = 0x4C505243;  // "LPRC"
    using Runner = std::function<std::intptr_t(const CommandFields&)>;

    ControlChannel(Runner runner, DelayedCalls& delayed)
        : runner_(std::move(runner)), delayed_(delayed) {}
    ~ControlChannel();

    bool Create(HINSTANCE instance, const std::string& instance_name);
    HWND window() const { return window_; }
    // Stops answering any message for this long, starting once the current message is
    // answered: a command's sender has its answer and the client hangs at once, before
    // any other message is taken.
    void HangAfterThisMessage(unsigned milliseconds);
    // The mark of the last kSettleMessage handled (0: none yet). A test posts the message
    // with a new mark and asks for it by command until it is back: the message has then
    // been handled, and with it everything posted to this thread before it.
    static constexpr UINT kSettleMessage = WM_APP + 2;
    std::uintptr_t settled_mark() const { return settled_mark_; }

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    Runner runner_;
    DelayedCalls& delayed_;
    HWND window_ = nullptr;
    unsigned hang_after_answer_ms_ = 0;
    std::uintptr_t settled_mark_ = 0;
};

}  // namespace lumivex::practice
