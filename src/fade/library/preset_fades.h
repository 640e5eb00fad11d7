#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "fade/library/line_delivery.h"

namespace lumivex {

inline constexpr int kPresetCount = 63;

// One preset: a fixed colour ramp that always spans the whole line.
struct PresetRow {
    int ramp_top;              // D: the ramp position reached by the last character
    bool folded;               // positions above 255 turn back down: 255 - (P - 255)
    std::string_view digits;   // tag digits: pp = p, qq = q, other pairs as written
    std::string_view opening;  // written before the digits of every character
    LineDelivery delivery;
};

// The row (1 to kPresetCount); nullopt for any other number.
std::optional<PresetRow> PresetRowAt(int row);

// The six tag digits of `row` at ramp position P (folding applied here):
// p = P and q = 255 - P, each rounded half to even on its own.
std::string PresetTagDigits(const PresetRow& row, double position);

// The line of preset `row` over `text`: for character k of L, P = k * (D / L) in double
// precision, and the character is written as opening + digits + ">" + character.
// nullopt for a row outside 1 to kPresetCount.
std::optional<DeliverableLine> BuildPresetFade(int row, std::string_view text);

}  // namespace lumivex
