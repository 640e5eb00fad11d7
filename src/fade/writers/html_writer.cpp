// HTML: one span per run of characters that look the same, its colour and style inline;
// the text escaped so that no character of it can open a tag or an attribute.
#include "fade/writers/dialect.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

void AppendStyle(std::string& out, std::uint32_t key, CharacterStyle style) {
    if (key != kNoColorKey) {
        out += "color:#";
        AppendHex(out, key);
        out += ';';
    }
    if (style & kBold) out += "font-weight:bold;";
    if (style & kItalic) out += "font-style:italic;";
    if (style & (kUnderline | kStrike)) {
        out += "text-decoration:";
        if (style & kUnderline) out += " underline";
        if (style & kStrike) out += " line-through";
        out += ';';
    }
    if (style & kRaised) out += "vertical-align:super;font-size:smaller;";
    if (style & kLowered) out += "vertical-align:sub;font-size:smaller;";
}

void AppendEscaped(std::string& out, const std::string& text, std::size_t begin,
                   std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: {
                const auto byte = static_cast<unsigned char>(c);
                out += byte < 0x20 || byte == 0x7F ? '?' : c;
            }
        }
    }
}

}  // namespace

void WriteHtml(const StyledLine& line, std::string& out) {
    ForEachRun(line, static_cast<CharacterStyle>(~kUncoloured), ExactColor{},
               [&](std::size_t begin, std::size_t end, std::uint32_t key, CharacterStyle style) {
                   if (key == kNoColorKey && style == 0) {
                       AppendEscaped(out, line.text, begin, end);
                       return;
                   }
                   out += "<span style=\"";
                   AppendStyle(out, key, style);
                   out += "\">";
                   AppendEscaped(out, line.text, begin, end);
                   out += "</span>";
               });
}

}  // namespace lumivex
