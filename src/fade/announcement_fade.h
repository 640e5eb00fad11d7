#pragma once
#include <string_view>

#include "fade/color.h"

namespace lumivex {

// The font header that opens every announcement line.
inline constexpr std::string_view kAnnouncementHeader =
    "</u></i></b><font face=\"arial narrow\" font color=#ff0033>";

// The announcement line: the header, then one tag per character running from one step
// above black to exactly cyan (v = i * (255 / L), double precision, half to even).
FadedText AnnouncementMarkup(std::string_view line);

}  // namespace lumivex
