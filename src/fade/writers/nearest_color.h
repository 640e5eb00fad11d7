#pragma once
#include <cstddef>
#include <span>
#include <cstdint>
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
// lower number). The palette's OKLab values are computed once per program, and the
// answers are remembered per thread (a fade asks for the same colours again and again,
// line after line), so a writer may make one of these for every line it writes.
class NearestColor {
public:
    explicit NearestColor(std::span<const Rgb> palette);

    // The index of the nearest entry.
    std::size_t IndexOf(Rgb color) {
        const std::uint32_t answer = answers_[color % kAnswerSlots];
        if ((answer >> 8) == color) return answer & 0xFF;
        return Find(color);
    }

    // The answers remembered: slot (colour mod the slots) holds the colour it answers for
    // in its upper 24 bits and the index in its low 8. An empty slot holds a colour that
    // belongs in another slot, so that no colour asked for there matches it.
    static constexpr std::size_t kAnswerSlots = 1 << 14;

private:
    std::size_t Find(Rgb color);  // works the answer out and remembers it

    const std::vector<Oklab>* palette_;
    std::uint32_t* answers_;
};
}  // namespace lumivex
