#include "platform/number_format.h"

#include <windows.h>

namespace lumivex {
namespace {

// One of the user's locale settings; `fallback` when the system gives none.
std::string UserLocaleText(LCTYPE item, const char* fallback) {
    char text[16] = {};  // the separators are at most four characters
    const int length = ::GetLocaleInfoA(LOCALE_USER_DEFAULT, item, text, sizeof text);
    return length > 1 ? std::string(text, static_cast<std::size_t>(length - 1)) : fallback;
}

}  // namespace

UserSeparators ReadUserNumberSeparators() {
    return {UserLocaleText(LOCALE_SDECIMAL, "."), UserLocaleText(LOCALE_STHOUSAND, ",")};
}

}  // namespace lumivex
