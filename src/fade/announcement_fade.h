#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fade/color.h"
#include "fade/markup_bytes.h"

namespace lumivex {

// The font header that opens every announcement line.
inline constexpr std::string_view kAnnouncementHeader =
    "</u></i></b><font face=\"arial narrow\" font color=#ff0033>";

// The announcement line: the header, then one tag per character running from one step
// above black to exactly cyan (v = i * (255 / L), double precision, half to even).
FadedText AnnouncementMarkup(std::string_view line);

// The rule of that ramp, for every writer of it: the quotient first, then the product.
inline double AnnouncementStep(std::size_t length) { return 255.0 / static_cast<double>(length); }
inline std::uint8_t AnnouncementLevel(std::size_t k, double step) {  // k counts from 1
    return ClampChannel(static_cast<int>(NearestEven(static_cast<double>(k) * step)));
}

}  // namespace lumivex
