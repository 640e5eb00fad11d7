// HTML: one span per run of characters that look the same, its colour and style inline;
// the text escaped so that no character of it can open a tag or an attribute.
#include "fade/writers/dialect.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

// The longest a run's tags can be (every style at once), and the longest a character's
// escape ("&quot;").
constexpr std::size_t kLongestTags = 200;
constexpr std::size_t kLongestEscape = 6;

char* PutStyle(char* at, std::uint32_t key, CharacterStyle style) {
    if (key != kNoColorKey) {
        at = Put(at, "color:#");
        at = PutWebColorDigits(at, static_cast<std::uint8_t>(key >> 16),
                               static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key));
        *at++ = ';';
    }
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

bool HtmlSpecial(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == '&' || byte == '<' || byte == '>' ||
           byte == '"' || byte == '\'';
}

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

char* PutEscaped(char* at, const std::string& text, std::size_t begin, std::size_t end) {
    return PutTextWith(at, text, begin, end, AnyHtmlSpecial, HtmlSpecial, PutEscape);
}

}  // namespace

void WriteHtml(const StyledLine& line, std::string& out) {
    OutputCursor cursor(out, line.size() * 40);
    ForEachRun(line, static_cast<CharacterStyle>(~kUncoloured), ExactColor{},
               [&](std::size_t begin, std::size_t end, std::uint32_t key, CharacterStyle style) {
                   char* at = cursor.Room(kLongestTags + kLongestEscape * (end - begin));
                   if (key == kNoColorKey && style == 0) {
                       cursor.WrittenTo(PutEscaped(at, line.text, begin, end));
                       return;
                   }
                   at = Put(at, "<span style=\"");
                   at = PutStyle(at, key, style);
                   at = Put(at, "\">");
                   at = PutEscaped(at, line.text, begin, end);
                   cursor.WrittenTo(Put(at, "</span>"));
               });
}

}  // namespace lumivex
