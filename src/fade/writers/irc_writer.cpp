// IRC: a colour is 0x03 and two digits (always two, or a text that starts with a digit
// loses it), or 0x04 and six hex digits; the styles are toggles. A colour code with a
// comma after it would read a digit behind the comma as a background, so two bolds (which
// cancel out) stand between them then. A run without colour after a coloured one resets
// everything (0x0F) and switches its styles on again.
#include <cctype>
#include <string_view>

#include "fade/writers/dialect.h"
#include "fade/writers/nearest_color.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

constexpr std::string_view kToggleCodes[4] = {"\x02", "\x1D", "\x1F", "\x1E"};  // b, i, u, s
// The toggles that switch each set of font styles, from the styles before to the new.
constexpr StyleCodeTable kToggles = MakeStyleCodes(kToggleCodes, /*closing=*/false);
constexpr char kColorCode = '\x03';
constexpr char kHexColorCode = '\x04';
constexpr char kResetAll = '\x0F';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

template <typename KeyOf, typename PutColor, typename ReadsAsColor>
void WriteIrcWith(const StyledLine& line, std::string& out, KeyOf&& key_of, PutColor&& put_color,
                  ReadsAsColor&& reads_as_color) {
    OutputCursor cursor(out, line.size() * 8);
    std::uint32_t colour = kNoColorKey;
    CharacterStyle styles = 0;
    ForEachRun(line, kFontStyles, key_of,
               [&](std::size_t begin, std::size_t end, std::uint32_t key, CharacterStyle style) {
                   // A reset, a colour (at most 7 bytes), the toggles (a copy of 24 bytes),
                   // two bolds, the text.
                   char* at = cursor.Room(40 + (end - begin));
                   if (key == kNoColorKey && colour != kNoColorKey) {
                       *at++ = kResetAll;
                       colour = kNoColorKey;
                       styles = 0;
                   }
                   bool colour_last = false;
                   if (key != kNoColorKey && key != colour) {
                       at = put_color(at, key);
                       colour = key;
                       colour_last = true;
                   }
                   if (styles != style) {
                       at = PutStyleCodes(at, kToggles, static_cast<CharacterStyle>(styles ^ style));
                       colour_last = false;
                   }
                   styles = style;
                   const std::string& text = line.text;
                   if (colour_last && text[begin] == ',' && end - begin >= 2 &&
                       reads_as_color(text[begin + 1])) {
                       at = Put(at, "\x02\x02");
                   }
                   cursor.WrittenTo(PutHarmless(at, text, begin, end));
               });
}

}  // namespace

void WriteIrc(const StyledLine& line, std::string& out) {
    NearestColor nearest(IrcColors());
    WriteIrcWith(
        line, out, [&](Rgb rgb) { return static_cast<std::uint32_t>(nearest.IndexOf(rgb)); },
        [](char* at, std::uint32_t number) {
            *at++ = kColorCode;
            *at++ = static_cast<char>('0' + number / 10);
            *at++ = static_cast<char>('0' + number % 10);
            return at;
        },
        IsDigit);
}

void WriteIrcHex(const StyledLine& line, std::string& out) {
    WriteIrcWith(
        line, out, ExactColor{},
        [](char* at, std::uint32_t rgb) {
            *at++ = kHexColorCode;
            return PutWebColorDigits(at, static_cast<std::uint8_t>(rgb >> 16),
                                     static_cast<std::uint8_t>(rgb >> 8),
                                     static_cast<std::uint8_t>(rgb));
        },
        IsHexDigit);
}

}  // namespace lumivex
