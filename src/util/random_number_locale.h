#pragma once
#include <string_view>

#include "util/random_number.h"

namespace lumivex {

// RandomNumber (util/random_number.h) with N read by the rules of the user's locale:
// its decimal and thousands separators as the system has them, so "1,000" is a
// thousand in English and "2,5" two and a half in German.
double RandomNumber(std::string_view n_text);

// The user's separators, as the system has them.
NumberSeparators UserNumberSeparators();

}  // namespace lumivex
