#include "platform/clock.h"

#include <windows.h>

namespace lumivex {

float LocalSecondsSinceMidnight() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return static_cast<float>(now.wHour * 3600 + now.wMinute * 60 + now.wSecond) +
           static_cast<float>(now.wMilliseconds) / 1000.0f;
}

}  // namespace lumivex
