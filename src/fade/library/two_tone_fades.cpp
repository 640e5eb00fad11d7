#include "fade/library/two_tone_fades.h"

#include <array>
#include <string>

#include "util/message_pump_hook.h"

namespace lumivex {
namespace {

struct Position {
    std::string_view color;    // written between double quotes, exactly as listed
    std::string_view opening;  // before the character
    std::string_view closing;  // after it
};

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

// Calls write(j, character) for positions j = 0..3 of every group of four; a character
// past the end of the text is empty.
template <typename WritePosition>
void ForEachGroupPosition(std::string_view text, WritePosition write) {
    PumpEvery pump(kCharactersPerPump / 4);
    for (std::size_t group = 0; group < text.size(); group += 4) {
        pump.Step();
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t at = group + j;
            write(j, at < text.size() ? text.substr(at, 1) : std::string_view{});
        }
    }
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
    line.markup.reserve(line.markup.size() + (text.size() + 3) / 4 * 4 * 40);
    ForEachGroupPosition(text, [&](std::size_t j, std::string_view character) {
        const Position& position = pattern.positions[j];
        line.markup += "<FONT COLOR=\"";
        line.markup += position.color;
        line.markup += "\">";
        line.markup += position.opening;
        line.markup += character;
        line.markup += position.closing;
    });
    return line;
}

FadedText BuildWavyText(std::string_view text) {
    constexpr std::string_view kBefore[4] = {"<sup>", "", "<sub>", ""};
    constexpr std::string_view kAfter[4] = {"</sup>", "", "</sub>", ""};
    FadedText waved;
    waved.reserve((text.size() + 3) / 4 * 26);
    ForEachGroupPosition(text, [&](std::size_t j, std::string_view character) {
        waved += kBefore[j];
        waved += character;
        waved += kAfter[j];
    });
    return waved;
}

}  // namespace lumivex
