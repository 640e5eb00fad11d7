// The chat client's markup: a font tag before every character, exactly as the fades
// write it, so a line from any blend reads like today's lines. The wavy lift is written
// as the tag that changes it ("<sup>", then "</sup>" on the next character, ...), and the
// font styles open before the first tag that needs them and close at the end.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fade/writers/dialect.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

constexpr std::string_view kChatOpen[4] = {"<b>", "<i>", "<u>", "<s>"};
constexpr std::string_view kChatClose[4] = {"</b>", "</i>", "</u>", "</s>"};

// At most a character's entry: every style closed and opened, the tag, two lift tags.
constexpr std::size_t kLongestEntry = 64;

char* SwitchStyles(char* at, CharacterStyle from, CharacterStyle to) {
    if (from == to) return at;
    for (int i = 3; i >= 0; --i) {
        if ((from & kStyleOrder[i]) && !(to & kStyleOrder[i])) at = Put(at, kChatClose[i]);
    }
    for (int i = 0; i < 4; ++i) {
        if (!(from & kStyleOrder[i]) && (to & kStyleOrder[i])) at = Put(at, kChatOpen[i]);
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
    const Rgb* const colors = line.colors.data();
    const CharacterStyle* const styles = line.styles.data();
    const char* const text = line.text.data();
    const std::size_t n = line.size();
    OutputCursor cursor(out, n * kLongestEntry + kLongestEntry);  // the first block's room
    CharacterStyle current = 0;
    // Room for a block of characters at a time, so that the loop over them checks none.
    constexpr std::size_t kBlock = 512;
    for (std::size_t block = 0; block < n; block += kBlock) {
        const std::size_t block_end = std::min(n, block + kBlock);
        char* at = cursor.Room((block_end - block) * kLongestEntry);
        for (std::size_t i = block; i < block_end; ++i) {
            const CharacterStyle style = styles[i];
            if (style == current && !(style & kUncoloured)) {
                // Nearly every character: its colour tag and itself, nothing switches.
                const Rgb rgb = colors[i];
                at = PutColorEntry(at, static_cast<std::uint8_t>(rgb >> 16),
                                   static_cast<std::uint8_t>(rgb >> 8),
                                   static_cast<std::uint8_t>(rgb), text[i]);
                continue;
            }
            at = SwitchStyles(at, current & kFontStyles, style & kFontStyles);
            if (!(style & kUncoloured)) {
                const Rgb rgb = colors[i];
                at = Put(at, kColorTagOpen);
                at = PutWebColorDigits(at, static_cast<std::uint8_t>(rgb >> 16),
                                       static_cast<std::uint8_t>(rgb >> 8),
                                       static_cast<std::uint8_t>(rgb));
                *at++ = '>';
            }
            at = SwitchRaise(at, current, style);
            *at++ = text[i];
            current = style;
        }
        cursor.WrittenTo(at);
    }
    cursor.WrittenTo(SwitchStyles(cursor.Room(kLongestEntry), current & kFontStyles, 0));
}

}  // namespace lumivex
