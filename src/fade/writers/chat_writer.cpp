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

void SwitchStyles(std::string& out, CharacterStyle from, CharacterStyle to) {
    for (int i = 3; i >= 0; --i) {
        if ((from & kStyleOrder[i]) && !(to & kStyleOrder[i])) out += kClose[i];
    }
    for (int i = 0; i < 4; ++i) {
        if (!(from & kStyleOrder[i]) && (to & kStyleOrder[i])) out += kOpen[i];
    }
}

void SwitchRaise(std::string& out, CharacterStyle from, CharacterStyle to) {
    const auto before = static_cast<CharacterStyle>(from & (kRaised | kLowered));
    const auto now = static_cast<CharacterStyle>(to & (kRaised | kLowered));
    if (before == now) return;
    if (before == kRaised) out += "</sup>";
    if (before == kLowered) out += "</sub>";
    if (now == kRaised) out += "<sup>";
    if (now == kLowered) out += "<sub>";
}

}  // namespace

void WriteChat(const StyledLine& line, std::string& out) {
    out.reserve(out.size() + line.size() * (kColorTagOpen.size() + 8) + 16);
    CharacterStyle current = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const CharacterStyle style = line.styles[i];
        SwitchStyles(out, current & kFontStyles, style & kFontStyles);
        if (!(style & kUncoloured)) {
            out += kColorTagOpen;
            AppendHex(out, line.colors[i]);
            out += '>';
        }
        SwitchRaise(out, current, style);
        out += line.text[i];
        current = style;
    }
    SwitchStyles(out, current & kFontStyles, 0);
}

}  // namespace lumivex
