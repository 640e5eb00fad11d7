#include "util/message_pump_hook.h"

namespace lumivex {
namespace {
MessagePumpFunction installed_pump = nullptr;
}

void InstallMessagePump(MessagePumpFunction pump) { installed_pump = pump; }

void PumpPendingMessages() {
    if (installed_pump != nullptr) {
        installed_pump();
    }
}

}  // namespace lumivex
