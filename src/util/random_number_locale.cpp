#include "util/random_number_locale.h"

#include "platform/number_format.h"
#include "util/random_number.h"

namespace lumivex {

double RandomNumber(std::string_view n_text) {
    return RandomNumber(n_text, UserNumberSeparators());
}

}  // namespace lumivex
