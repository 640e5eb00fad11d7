#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "fade/color.h"

namespace lumivex {

enum class Palette { kYellow, kRed, kGrey, kBlue, kGreen };

inline constexpr std::size_t kPaletteLength = 18;

// The palette's eighteen colours, six digits each in chat order (red, green, blue).
const std::array<std::string_view, kPaletteLength>& PaletteColors(Palette palette);

// "yellow", "red", "grey", "blue" or "green"; nullopt for any other name.
std::optional<Palette> PaletteNamed(std::string_view name);

// The palette line: the text in groups of eighteen characters, every group writing all
// eighteen "<FONT COLOR=#......>" tags, each followed by its character or, once the text
// has ended, by nothing. The empty text gives the empty line.
FadedText BuildPaletteFade(Palette palette, std::string_view text);

}  // namespace lumivex
