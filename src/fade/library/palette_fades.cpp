#include "fade/library/palette_fades.h"

#include <string>

#include "fade/library/repeating_pattern.h"

namespace lumivex {
namespace {

using Colors = std::array<std::string_view, kPaletteLength>;

constexpr Colors kYellow = {"FFFF00", "999900", "888800", "777700", "666600", "555500",
                            "444400", "333300", "222200", "111100", "222200", "333300",
                            "444400", "555500", "666600", "777700", "888800", "999900"};
constexpr Colors kRed = {"FF0000", "990000", "880000", "770000", "660000", "550000",
                         "440000", "330000", "220000", "110000", "220000", "330000",
                         "440000", "550000", "660000", "770000", "880000", "990000"};
constexpr Colors kGrey = {"000000", "111111", "222222", "333333", "444444", "555555",
                          "666666", "777777", "888888", "999999", "888888", "777777",
                          "666666", "555555", "444444", "333333", "222222", "111111"};
constexpr Colors kBlue = {"000019", "000026", "00003F", "000058", "000072", "00008B",
                          "0000A5", "0000BE", "0000D7", "0000F1", "0000D7", "0000BE",
                          "0000A5", "00008B", "000072", "000058", "00003F", "000026"};
constexpr Colors kGreen = {"001100", "002200", "003300", "004400", "005500", "006600",
                           "007700", "008800", "009900", "00FF00", "009900", "008800",
                           "007700", "006600", "005500", "004400", "003300", "002200"};

constexpr std::string_view kTagOpen = "<FONT COLOR=#";

}  // namespace

const Colors& PaletteColors(Palette palette) {
    switch (palette) {
        case Palette::kYellow:
            return kYellow;
        case Palette::kRed:
            return kRed;
        case Palette::kGrey:
            return kGrey;
        case Palette::kBlue:
            return kBlue;
        case Palette::kGreen:
            return kGreen;
    }
    return kGrey;  // not reached: every palette is listed above
}

std::optional<Palette> PaletteNamed(std::string_view name) {
    if (name == "yellow")
        return Palette::kYellow;
    if (name == "red")
        return Palette::kRed;
    if (name == "grey")
        return Palette::kGrey;
    if (name == "blue")
        return Palette::kBlue;
    if (name == "green")
        return Palette::kGreen;
    return std::nullopt;
}

FadedText BuildPaletteFade(Palette palette, std::string_view text) {
    RepeatingPattern pattern;
    for (const std::string_view color : PaletteColors(palette)) {
        pattern.AddPosition(std::string(kTagOpen) + std::string(color) + ">");
    }
    FadedText line;
    pattern.AppendTo(line, text);
    return line;
}

}  // namespace lumivex
