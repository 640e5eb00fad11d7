#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "fade/oklab.h"
#include "fade/styled_line.h"

namespace lumivex {

// The 99 colours of IRC (numbers 0 to 98) as mIRC shows them.
std::span<const Rgb> IrcColors();

// Discord's eight foregrounds (codes 30 to 37) as its desktop client shows them.
std::span<const Rgb> DiscordColors();

// The xterm palette's entries 16 to 255 (the 6x6x6 cube, then the grey ramp); entries
// 0 to 15 are left out, as each terminal's theme changes them.
std::span<const Rgb> XtermColors();

// Finds the entry of a short palette nearest to a colour by OKLab distance (on a tie the
// lower number). Remembers the last colour asked for, since a fade asks for the same
// colour many times in a row.
class NearestColor {
public:
    explicit NearestColor(std::span<const Rgb> palette);

    // The index of the nearest entry.
    std::size_t IndexOf(Rgb color);

private:
    std::vector<Oklab> palette_;
    Rgb last_color_ = 0;
    std::size_t last_index_ = 0;
    bool remembered_ = false;
};

}  // namespace lumivex
