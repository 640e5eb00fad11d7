// HTML: one span per run of characters that look the same, its colour and style inline;
// the text escaped so that no character of it can open a tag or an attribute. A line
// whose spaces a browser would fold (two in a row, or one at either end) comes in a span
// that keeps them; other lines are left without it.
#include <array>
#include <string_view>

#include "fade/writers/dialect.h"
#include "fade/writers/run_writer.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

// The longest a run's tags can be (every style at once), and the longest a character's
// escape ("&quot;").
constexpr std::size_t kLongestHtmlTags = 200;
constexpr std::size_t kLongestEscape = 6;

char* PutStyle(char* at, std::uint32_t key, CharacterStyle style) {
    if (key != kNoColorKey) at = PutHexDigitsThen(Put(at, "color:#"), key, ';');
    if (style & kBold) at = Put(at, "font-weight:bold;");
    if (style & kItalic) at = Put(at, "font-style:italic;");
    if (style & (kUnderline | kStrike)) {
        at = Put(at, "text-decoration:");
        if (style & kUnderline) at = Put(at, " underline");
        if (style & kStrike) at = Put(at, " line-through");
        *at++ = ';';
    }
    if (style & kRaised) at = Put(at, "vertical-align:super;font-size:smaller;");
    if (style & kLowered) at = Put(at, "vertical-align:sub;font-size:smaller;");
    return at;
}

// The bytes that do not stand for themselves: the five that could open markup, and
// control characters (shown as "?"). A table, as every character is looked up.
constexpr auto kHtmlSpecial = [] {
    std::array<bool, 256> special{};
    for (std::size_t byte = 0; byte < special.size(); ++byte) {
        special[byte] = byte < 0x20 || byte == 0x7F || byte == '&' || byte == '<' ||
                        byte == '>' || byte == '"' || byte == '\'';
    }
    return special;
}();

bool HtmlSpecial(unsigned char byte) { return kHtmlSpecial[byte]; }

bool AnyHtmlSpecial(std::uint64_t word) {
    return HasControl(word) || HasByte(word, '&') || HasByte(word, '<') || HasByte(word, '>') ||
           HasByte(word, '"') || HasByte(word, '\'');
}

char* PutEscape(char* at, unsigned char byte) {
    switch (byte) {
        case '&': return Put(at, "&amp;");
        case '<': return Put(at, "&lt;");
        case '>': return Put(at, "&gt;");
        case '"': return Put(at, "&quot;");
        case '\'': return Put(at, "&#39;");
        default: *at = '?'; return at + 1;  // a control character
    }
}

// Characters escaped, for WriteRuns.
struct EscapedText {
    static char* One(char* at, char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (HtmlSpecial(byte)) return PutEscape(at, byte);
        *at = c;
        return at + 1;
    }
    static char* Stretch(char* at, const std::string& text, std::size_t begin, std::size_t end) {
        return PutTextWith(at, text, begin, end, AnyHtmlSpecial, HtmlSpecial, PutEscape);
    }
};

// A run that has neither colour nor style is its text alone, without a span.
bool Bare(std::uint32_t key, CharacterStyle style) { return key == kNoColorKey && style == 0; }

bool SpacesWouldFold(const std::string& text) {
    return !text.empty() &&
           (text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos);
}

constexpr std::string_view kKeepSpaces = "<span style=\"white-space:pre-wrap\">";

}  // namespace

void WriteHtml(const StyledLine& line, std::string& out) {
    const bool keep_spaces = SpacesWouldFold(line.text);
    if (keep_spaces) out += kKeepSpaces;
    {
        OutputCursor cursor(out);
        WriteRuns(
            line, cursor, static_cast<CharacterStyle>(~kUncoloured),
            RunBounds{kLongestHtmlTags, kLongestEscape}, ExactColor{},
            [](char* at, std::uint32_t key, CharacterStyle style) {
                if (Bare(key, style)) return at;
                at = Put(at, "<span style=\"");
                at = PutStyle(at, key, style);
                return Put(at, "\">");
            },
            [](char* at, std::uint32_t key, CharacterStyle style) {
                return Bare(key, style) ? at : Put(at, "</span>");
            },
            EscapedText{});
    }
    if (keep_spaces) out += "</span>";
}

}  // namespace lumivex
