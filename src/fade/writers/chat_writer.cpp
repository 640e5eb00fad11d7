// The chat client's markup: a font tag before every character, exactly as the fades
// write it, so a line from any blend reads like today's lines. The wavy lift is written
// as the tag that changes it ("<sup>", then "</sup>" on the next character, ...), and the
// font styles open before the first tag that needs them and close at the end.
#include <string_view>

#include "fade/writers/dialect.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

constexpr std::string_view kOpen[4] = {"<b>", "<i>", "<u>", "<s>"};
constexpr std::string_view kClose[4] = {"</b>", "</i>", "</u>", "</s>"};

// At most a character's entry: every style closed and opened, the tag, two lift tags.
constexpr std::size_t kLongestEntry = 64;

char* SwitchStyles(char* at, CharacterStyle from, CharacterStyle to) {
    if (from == to) return at;
    for (int i = 3; i >= 0; --i) {
        if ((from & kStyleOrder[i]) && !(to & kStyleOrder[i])) at = Put(at, kClose[i]);
    }
    for (int i = 0; i < 4; ++i) {
        if (!(from & kStyleOrder[i]) && (to & kStyleOrder[i])) at = Put(at, kOpen[i]);
    }
    return at;
}

char* SwitchRaise(char* at, CharacterStyle from, CharacterStyle to) {
    const auto before = static_cast<CharacterStyle>(from & (kRaised | kLowered));
    const auto now = static_cast<CharacterStyle>(to & (kRaised | kLowered));
    if (before == now) return at;
    if (before == kRaised) at = Put(at, "</sup>");
    if (before == kLowered) at = Put(at, "</sub>");
    if (now == kRaised) at = Put(at, "<sup>");
    if (now == kLowered) at = Put(at, "<sub>");
    return at;
}

}  // namespace

void WriteChat(const StyledLine& line, std::string& out) {
    OutputCursor cursor(out, line.size() * 21 + 8);
    CharacterStyle current = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const CharacterStyle style = line.styles[i];
        char* at = cursor.Room(kLongestEntry);
        at = SwitchStyles(at, current & kFontStyles, style & kFontStyles);
        if (!(style & kUncoloured)) {
            const Rgb rgb = line.colors[i];
            at = Put(at, kColorTagOpen);
            at = PutWebColorDigits(at, static_cast<std::uint8_t>(rgb >> 16),
                                   static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb));
            *at++ = '>';
        }
        at = SwitchRaise(at, current, style);
        *at++ = line.text[i];
        cursor.WrittenTo(at);
        current = style;
    }
    cursor.WrittenTo(SwitchStyles(cursor.Room(kLongestEntry), current & kFontStyles, 0));
}

}  // namespace lumivex
