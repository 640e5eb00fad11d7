#include "fades/line_checks.h"

#include "util/utf8.h"

namespace lumivex::cli {
namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The characters that follow "&" in a legacy Minecraft code: colours 0-9 a-f, the
// styles k-o, reset r, and the hex forms &x and &#.
bool NamesACode(char c) {
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return (lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'f') ||
           (lower >= 'k' && lower <= 'o') || lower == 'r' || lower == 'x' || lower == '#';
}

// How WriteDiscord opens and closes its code block.
constexpr std::string_view kOpening = "```ansi\n";
constexpr std::string_view kClosing = "\n```";

}  // namespace

bool HasControlCharacter(std::string_view text) {
    bool found = false;
    for (const char c : text) found |= IsControl(static_cast<unsigned char>(c));
    return found;
}

bool ExpandTabs(std::string_view text, std::size_t tab_size, std::string& out,
                std::string& error) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\t') {
            out.append(tab_size - out.size() % tab_size, ' ');
        } else if (IsControl(byte)) {
            error = "the text holds the control character " + CodePointName(byte) +
                    " at character " + std::to_string(i + 1) +
                    " (only tabs are taken, as spaces)";
            return false;
        } else {
            out.push_back(text[i]);
        }
    }
    return true;
}

std::string AmpersandCodeIn(std::string_view text) {
    for (std::size_t at = text.find('&'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('&', at + 1)) {
        if (NamesACode(text[at + 1])) {
            return "the text's \"" + std::string(text.substr(at, 2)) + "\" at character " +
                   std::to_string(at + 1) +
                   " would be read as a colour or style code, and the & form has no escape "
                   "for it: use --format minimessage or minecraft-section, or put a space "
                   "after the &";
        }
    }
    return {};
}

CharacterStyle StylesUsed(const StyledLine& line) {
    CharacterStyle used = 0;
    for (const CharacterStyle style : line.styles) used |= style;
    return used;
}

std::string DiscordUnshownStyles(CharacterStyle used) {
    std::string names;
    const auto add = [&](CharacterStyle bits, const char* name) {
        if (!(used & bits)) return;
        names += names.empty() ? "" : ", ";
        names += name;
    };
    add(kItalic, "italic");
    add(kStrike, "strike-through");
    add(kRaised | kLowered, "the wave (raised and lowered characters)");
    if (names.empty()) return {};
    return "Discord's code block shows colours, bold and underline only; left out: " + names;
}

bool HoldsCodeFence(std::string_view written) {
    if (written.size() < kOpening.size() + kClosing.size()) return false;
    const std::string_view body =
        written.substr(kOpening.size(), written.size() - kOpening.size() - kClosing.size());
    return body.find("```") != std::string_view::npos;
}

bool BreakCodeFences(std::string& out, std::size_t from) {
    static constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
    if (!HoldsCodeFence(std::string_view(out).substr(from))) return false;
    const std::size_t body = from + kOpening.size();
    const std::size_t body_size = out.size() - kClosing.size() - body;
    std::string broken;
    broken.reserve(body_size + 3 * (body_size / 2));
    std::size_t run = 0;  // backticks in a row so far
    for (const char c : std::string_view(out).substr(body, body_size)) {
        const bool tick = c == '`';
        if (tick && run == 2) {  // a third backtick in a row comes after a break
            broken += kZeroWidthSpace;
            run = 0;
        }
        broken.push_back(c);
        run = tick ? run + 1 : 0;
    }
    out.replace(body, body_size, broken);
    return true;
}

}  // namespace lumivex::cli
