#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "fade/library/line_delivery.h"

namespace lumivex {

inline constexpr int kTwoToneCount = 7;

// Row 7 opens with a font header whose colour digits the caller chooses; by default the
// header's own colour, so the line starts in the same red as the header names.
inline constexpr std::string_view kDefaultTwoToneHeaderDigits = "ff0033";

// The one line WavyText posts into the chat room.
inline constexpr std::string_view kWavyTextPostedLine =
    "</u></i></b><font face=\"arial narrow\" font color=#ff0033>(p$)";

// The line of two-tone row `row` (1 to 7) over `text`, with the row's delivery. The text
// is taken in groups of four; every group is written whole, so a text whose length is
// not a multiple of four ends in tags with nothing behind them. Row 7's line begins with
// its header, which carries `header_digits` (six hexadecimal digits).
// nullopt for a row outside 1 to 7, or header digits that are not six hex digits.
std::optional<DeliverableLine> BuildTwoToneFade(
    int row, std::string_view text, std::string_view header_digits = kDefaultTwoToneHeaderDigits);

// One of a row's four positions: its colour (written between double quotes, exactly as
// listed) and the tags before and after its character.
struct TwoTonePosition {
    std::string_view color;
    std::string_view opening;
    std::string_view closing;
};

// The four positions of row `row` (1 to 7); nullopt for any other row.
std::optional<std::array<TwoTonePosition, 4>> TwoTonePositions(int row);

// "<sup>" c1 "</sup>" c2 "<sub>" c3 "</sub>" c4 for every group of four characters.
FadedText BuildWavyText(std::string_view text);

}  // namespace lumivex
