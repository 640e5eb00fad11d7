#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumivex {

// A colour as people write it: 0xRRGGBB, red in the high byte.
using Rgb = std::uint32_t;

inline constexpr int RedOf(Rgb rgb) { return static_cast<int>((rgb >> 16) & 0xFF); }
inline constexpr int GreenOf(Rgb rgb) { return static_cast<int>((rgb >> 8) & 0xFF); }
inline constexpr int BlueOf(Rgb rgb) { return static_cast<int>(rgb & 0xFF); }
inline constexpr Rgb MakeRgb(int red, int green, int blue) {
    return (static_cast<Rgb>(red) << 16) | (static_cast<Rgb>(green) << 8) |
           static_cast<Rgb>(blue);
}

// How one character looks besides its colour: a set of these bits.
using CharacterStyle = std::uint8_t;
inline constexpr CharacterStyle kBold = 1;
inline constexpr CharacterStyle kItalic = 2;
inline constexpr CharacterStyle kUnderline = 4;
inline constexpr CharacterStyle kStrike = 8;
inline constexpr CharacterStyle kRaised = 16;      // superscript
inline constexpr CharacterStyle kLowered = 32;     // subscript
inline constexpr CharacterStyle kUncoloured = 64;  // no colour of its own: the place's own
inline constexpr CharacterStyle kFontStyles = kBold | kItalic | kUnderline | kStrike;

// How a styled line's text is held. The chat client's lines are Windows-1252, a byte a
// character; every other chat's are UTF-8, whose unit of colour is the user-perceived
// character (a grapheme cluster: an emoji sequence, a flag, a letter with its accents).
enum class TextEncoding : std::uint8_t { kWindows1252, kUtf8 };

// A faded line before it is written in any chat's markup: its text and, for every byte of
// it, a colour and a style. In UTF-8 every byte of one cluster has the same colour and
// style, so a writer that joins bytes of one look into a run never splits a cluster.
// Every fade produces one, and every dialect's writer reads one.
struct StyledLine {
    std::string text;
    std::vector<Rgb> colors;               // one per byte of text
    std::vector<CharacterStyle> styles;    // one per byte of text
    TextEncoding encoding = TextEncoding::kWindows1252;

    std::size_t size() const { return text.size(); }

    // A line of `text` with every colour black and no style, ready to be filled in.
    static StyledLine Blank(std::string_view text);
    // The same in place: the storage this line already has is used again.
    void ResetToBlank(std::string_view text);

    // Adds `style` to every character (the line-wide --style).
    void AddStyle(CharacterStyle style);

    friend bool operator==(const StyledLine&, const StyledLine&) = default;
};

}  // namespace lumivex
