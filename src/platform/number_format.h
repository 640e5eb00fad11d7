#pragma once
#include "util/random_number.h"

namespace lumivex {

// The decimal and thousands separators of the user's locale (the system's number
// settings), as 8-bit text; the English ones when the system gives none.
NumberSeparators UserNumberSeparators();

}  // namespace lumivex
