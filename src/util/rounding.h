#pragma once
#include <cstdint>

namespace lumivex {

// Nearest whole number, a half going to the even neighbour: 127.5 gives 128, 2.5 gives 2.
// This is the system's one rounding rule. Written without libm so it inlines into the
// fade loops; callers pass values well inside the int64 range.
inline int64_t RoundHalfEven(double value) {
    auto whole = static_cast<int64_t>(value);  // toward zero
    if (static_cast<double>(whole) > value) {
        --whole;  // now the floor
    }
    const double fraction = value - static_cast<double>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0)) {
        ++whole;
    }
    return whole;
}

}  // namespace lumivex
