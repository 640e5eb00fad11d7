#include "fade/library/two_tone_fades.h"

#include <array>
#include <string>

#include "fade/library/repeating_pattern.h"

namespace lumivex {
namespace {

using Position = TwoTonePosition;

constexpr Position Plain(std::string_view color) {
    return {color, "", ""};
}
constexpr Position Raised(std::string_view color) {
    return {color, "<sup>", "</sup>"};
}
constexpr Position Lowered(std::string_view color) {
    return {color, "<sub>", "</sub>"};
}
// The strike and italic tags open in every group and are never closed.
constexpr Position RaisedWithStrikeAndItalic(std::string_view color) {
    return {color, "<sup><s><i>", "</sup>"};
}

struct TwoToneRow {
    std::array<Position, 4> positions;
    LineDelivery delivery;
    bool header;  // the line goes out behind the font header
};

// The short colour forms of rows 1, 6 and 7 are written as they are.
const std::array<TwoToneRow, kTwoToneCount> kTwoToneRows = {{
    /* 1 */ {{Plain("#00F"), Plain("#0000FF"), Plain("#F0000"), Plain("#0000FF")},
             LineDelivery::kChatLine,
             false},
    /* 2 */
    {{Plain("#FF0000"), Plain("#006400"), Plain("#FF0000"), Plain("#006400")},
     LineDelivery::kChatLine,
     false},
    /* 3 */
    {{Plain("#FF0000"), Plain("#0000FF"), Plain("#FF0000"), Plain("#0000FF")},
     LineDelivery::kChatLine,
     false},
    /* 4 */
    {{Raised("#FF0000"), Plain("#0000FF"), Lowered("#FF0000"), Plain("#0000FF")},
     LineDelivery::kNone,
     false},
    /* 5 */
    {{Raised("#FF0000"), Plain("#006400"), Lowered("#FF0000"), Plain("#006400")},
     LineDelivery::kNone,
     false},
    /* 6 */
    {{RaisedWithStrikeAndItalic("#0F"), Plain("#0000FF"), Lowered("#F0"), Plain("#0000FF")},
     LineDelivery::kBoldChatLine,
     false},
    /* 7 */
    {{Raised("#0F"), Plain("#0000FF"), Lowered("#F0"), Plain("#0000FF")},
     LineDelivery::kChatLine,
     true},
}};

constexpr std::string_view kHeaderOpening =
    "</u></i></b><font face=\"arial narrow\" font color=#ff0033><font color=#";

bool IsSixHexDigits(std::string_view digits) {
    if (digits.size() != 6) {
        return false;
    }
    for (const char c : digits) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (!hex) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<DeliverableLine> BuildTwoToneFade(int row, std::string_view text,
                                                std::string_view header_digits) {
    if (row < 1 || row > kTwoToneCount || !IsSixHexDigits(header_digits)) {
        return std::nullopt;
    }
    const TwoToneRow& pattern = kTwoToneRows[static_cast<std::size_t>(row - 1)];
    DeliverableLine line{{}, pattern.delivery};
    if (pattern.header) {
        line.markup += kHeaderOpening;
        line.markup += header_digits;
        line.markup += '>';
    }
    RepeatingPattern group;
    for (const Position& position : pattern.positions) {
        group.AddPosition("<FONT COLOR=\"" + std::string(position.color) + "\">" +
                              std::string(position.opening),
                          position.closing);
    }
    group.AppendTo(line.markup, text);
    return line;
}

std::optional<std::array<TwoTonePosition, 4>> TwoTonePositions(int row) {
    if (row < 1 || row > kTwoToneCount) {
        return std::nullopt;
    }
    return kTwoToneRows[static_cast<std::size_t>(row - 1)].positions;
}

FadedText BuildWavyText(std::string_view text) {
    RepeatingPattern group;
    group.AddPosition("<sup>", "</sup>");
    group.AddPosition("");
    group.AddPosition("<sub>", "</sub>");
    group.AddPosition("");
    FadedText waved;
    group.AppendTo(waved, text);
    return waved;
}

}  // namespace lumivex
