#pragma once
#include <string>

namespace lumivex {

// The decimal and thousands separators of the user's locale (the system's number
// settings), as 8-bit text; the English ones when the system gives none.
struct UserSeparators {
    std::string decimal;
    std::string thousands;
};
UserSeparators ReadUserNumberSeparators();

}  // namespace lumivex
