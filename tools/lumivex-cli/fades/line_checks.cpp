#include "fades/line_checks.h"

#include "util/character_names.h"
#include "util/grapheme_clusters.h"
#include "util/utf8.h"
#include "util/windows1252.h"

namespace lumivex::cli {
namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// Whether UTF-8 text holds U+0080 to U+009F, the C1 controls (C2 80 to C2 9F).
bool HoldsC1Control(std::string_view text) {
    for (std::size_t at = text.find('\xC2'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('\xC2', at + 1)) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (next >= 0x80 && next <= 0x9F) return true;
    }
    return false;
}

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

bool HasControlCharacter(std::string_view text, TextEncoding encoding) {
    bool found = false;
    for (const char c : text) found |= IsControl(static_cast<unsigned char>(c));
    return found || (encoding == TextEncoding::kUtf8 && HoldsC1Control(text));
}

bool ExpandTabs(std::string_view text, std::size_t tab_size, TextEncoding encoding,
                std::string& out, std::string& error) {
    out.clear();
    std::size_t column = 0;
    std::size_t character = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = encoding == TextEncoding::kUtf8
                                    ? NextGraphemeClusterEnd(text, start)
                                    : start + 1;
        ++character;
        const std::string_view cluster = text.substr(start, end - start);
        start = end;
        if (cluster == "\t") {
            const std::size_t spaces = tab_size - column % tab_size;
            out.append(spaces, ' ');
            column += spaces;
            continue;
        }
        const auto first = static_cast<unsigned char>(cluster[0]);
        if (IsControl(first) || (encoding == TextEncoding::kUtf8 && HoldsC1Control(cluster))) {
            const char32_t code_point =
                encoding == TextEncoding::kUtf8 ? DecodeUtf8(cluster, 0).code_point : first;
            error = "the text holds the control character " + CodePointName(code_point) +
                    " at character " + std::to_string(character) +
                    " (only tabs are taken, as spaces)";
            return false;
        }
        out.append(cluster);
        ++column;
    }
    return true;
}

std::string Windows1252Refusal(std::string_view text) {
    std::size_t offset = 0;
    if (Utf8ToWindows1252(text, &offset)) return {};
    return "the character " + DescribeCharacterAt(text, offset) + " at character " +
           std::to_string(CharacterNumberAt(text, offset)) +
           " cannot be written in Windows-1252, which --encoding windows-1252 asks for; "
           "without it this format writes UTF-8";
}

std::string AmpersandCodeIn(std::string_view text) {
    for (std::size_t at = text.find('&'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('&', at + 1)) {
        if (NamesACode(text[at + 1])) {
            return "the text's \"" + std::string(text.substr(at, 2)) + "\" at character " +
                   std::to_string(CharacterNumberAt(text, at)) +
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
