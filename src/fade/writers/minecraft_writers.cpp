// Minecraft's three forms. MiniMessage tags nest: the styles every character has open
// once at the start, others open and close inside their run; "<" and "\" in the text are
// escaped so that the text cannot open a tag. The legacy forms (&#RRGGBB and the
// section-sign codes) switch every style off at each colour, so each run writes its
// colour and then all of its style codes again.
#include <string_view>

#include "fade/writers/dialect.h"
#include "fade/writers/run_writer.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

constexpr std::string_view kMiniMessageTags[4] = {"<b>", "<i>", "<u>", "<st>"};
constexpr std::string_view kMiniMessageEnds[4] = {"</b>", "</i>", "</u>", "</st>"};
constexpr StyleCodeTable kMiniMessageOpen = MakeStyleCodes(kMiniMessageTags, /*closing=*/false);
constexpr StyleCodeTable kMiniMessageClose = MakeStyleCodes(kMiniMessageEnds, /*closing=*/true);
constexpr std::string_view kAmpersandCodes[4] = {"&l", "&o", "&n", "&m"};
// The section sign is one byte in Windows-1252 and two in UTF-8, as the line's text is.
constexpr std::string_view kSectionCodes1252[4] = {"\xA7l", "\xA7o", "\xA7n", "\xA7m"};
constexpr std::string_view kSectionCodesUtf8[4] = {"\xC2\xA7l", "\xC2\xA7o", "\xC2\xA7n",
                                                   "\xC2\xA7m"};
constexpr StyleCodeTable kAmpersandStyles = MakeStyleCodes(kAmpersandCodes, /*closing=*/false);
constexpr StyleCodeTable kSectionStyles1252 = MakeStyleCodes(kSectionCodes1252, false);
constexpr StyleCodeTable kSectionStylesUtf8 = MakeStyleCodes(kSectionCodesUtf8, false);
constexpr std::string_view kSection1252 = "\xA7";
constexpr std::string_view kSectionUtf8 = "\xC2\xA7";
constexpr char kLowerHex[] = "0123456789abcdef";

// Room for a run's codes: a colour (at most 14 bytes), a reset and every style, opened
// and closed.
constexpr std::size_t kLongestCodes = 64;

char* OpenTags(char* at, CharacterStyle style) {
    return PutStyleCodes(at, kMiniMessageOpen, style);
}
char* CloseTags(char* at, CharacterStyle style) {
    return PutStyleCodes(at, kMiniMessageClose, style);
}

bool MiniMessageSpecial(unsigned char byte) { return byte == '<' || byte == '\\'; }

char* PutMiniMessageEscape(char* at, unsigned char byte) {
    at[0] = '\\';
    at[1] = static_cast<char>(byte);
    return at + 2;
}

// Characters with "<" and "\" escaped, for WriteRuns.
struct MiniMessageText {
    static char* One(char* at, char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (MiniMessageSpecial(byte)) return PutMiniMessageEscape(at, byte);
        *at = c;
        return at + 1;
    }
    static char* Stretch(char* at, const std::string& text, std::size_t begin, std::size_t end) {
        return PutTextWith(
            at, text, begin, end,
            [](std::uint64_t word) { return HasByte(word, '<') || HasByte(word, '\\'); },
            MiniMessageSpecial, PutMiniMessageEscape);
    }
};

// Writes runs in a legacy form: `code` is '&' or the section sign, `styles` its style
// codes; `put_color` the colour.
template <typename PutColor>
void WriteLegacy(const StyledLine& line, std::string& out, std::string_view code,
                 const StyleCodeTable& styles, PutColor&& put_color) {
    OutputCursor cursor(out);
    WriteRuns(
        line, cursor, kFontStyles, RunBounds{kLongestCodes, 1}, ExactColor{},
        [&](char* at, std::uint32_t key, CharacterStyle style) {
            if (key == kNoColorKey) {
                at = Put(at, code);
                *at++ = 'r';  // back to the place's own colour, styles off
            } else {
                at = put_color(at, key);
            }
            return PutStyleCodes(at, styles, style);
        },
        [](char* at, std::uint32_t, CharacterStyle) { return at; }, PlainText{});
}

char* PutUpperHex(char* at, std::uint32_t rgb) {
    return PutWebColorDigits(at, static_cast<std::uint8_t>(rgb >> 16),
                             static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb));
}

}  // namespace

void WriteMiniMessage(const StyledLine& line, std::string& out) {
    OutputCursor cursor(out);
    const CharacterStyle whole_line = LineWideStyles(line);
    cursor.WrittenTo(OpenTags(cursor.Room(kLongestCodes), whole_line));
    bool coloured = false;
    WriteRuns(
        line, cursor, static_cast<CharacterStyle>(kFontStyles & ~whole_line),
        RunBounds{2 * kLongestCodes, 2}, ExactColor{},
        [&](char* at, std::uint32_t key, CharacterStyle style) {
            if (key != kNoColorKey) {
                at = PutHexDigitsThen(Put(at, "<#"), key, '>');
                coloured = true;
            } else if (coloured) {
                at = Put(at, "<reset>");
                at = OpenTags(at, whole_line);
                coloured = false;
            }
            return OpenTags(at, style);
        },
        [](char* at, std::uint32_t, CharacterStyle style) { return CloseTags(at, style); },
        MiniMessageText{});
}

void WriteMinecraft(const StyledLine& line, std::string& out) {
    WriteLegacy(line, out, "&", kAmpersandStyles, [](char* at, std::uint32_t rgb) {
        return PutUpperHex(Put(at, "&#"), rgb);
    });
}

void WriteMinecraftSection(const StyledLine& line, std::string& out) {
    const bool utf8 = line.encoding == TextEncoding::kUtf8;
    const std::string_view section = utf8 ? kSectionUtf8 : kSection1252;
    WriteLegacy(line, out, section, utf8 ? kSectionStylesUtf8 : kSectionStyles1252,
                [section](char* at, std::uint32_t rgb) {
                    at = Put(at, section);
                    *at++ = 'x';
                    for (int shift = 20; shift >= 0; shift -= 4) {
                        at = Put(at, section);
                        *at++ = kLowerHex[(rgb >> shift) & 0xF];
                    }
                    return at;
                });
}

}  // namespace lumivex
