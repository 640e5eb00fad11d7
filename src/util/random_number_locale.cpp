#include "util/random_number_locale.h"

#include "platform/number_format.h"
#include "util/random_number.h"

#include <utility>

namespace lumivex {

NumberSeparators UserNumberSeparators() {
    UserSeparators user = ReadUserNumberSeparators();
    return {std::move(user.decimal), std::move(user.thousands)};
}

double RandomNumber(std::string_view n_text) {
    return RandomNumber(n_text, UserNumberSeparators());
}

}  // namespace lumivex
