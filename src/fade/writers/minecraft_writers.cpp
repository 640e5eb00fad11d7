// Minecraft's three forms. MiniMessage tags nest: the styles every character has open
// once at the start, others open and close inside their run; "<" and "\" in the text are
// escaped so that the text cannot open a tag. The legacy forms (&#RRGGBB and the
// section-sign codes) switch every style off at each colour, so each run writes its
// colour and then all of its style codes again.
#include <string_view>

#include "fade/writers/dialect.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

constexpr std::string_view kOpen[4] = {"<b>", "<i>", "<u>", "<st>"};
constexpr std::string_view kClose[4] = {"</b>", "</i>", "</u>", "</st>"};
constexpr char kLegacyStyleCodes[4] = {'l', 'o', 'n', 'm'};
constexpr char kSection = '\xA7';  // the section sign in Windows-1252
constexpr char kLowerHex[] = "0123456789abcdef";

void OpenTags(std::string& out, CharacterStyle style) {
    for (int i = 0; i < 4; ++i) {
        if (style & kStyleOrder[i]) out += kOpen[i];
    }
}

void CloseTags(std::string& out, CharacterStyle style) {
    for (int i = 3; i >= 0; --i) {
        if (style & kStyleOrder[i]) out += kClose[i];
    }
}

void AppendMiniMessageText(std::string& out, const std::string& text, std::size_t begin,
                           std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] == '<' || text[i] == '\\') out += '\\';
        out += text[i];
    }
}

// Writes runs in a legacy form: `code` is '&' or the section sign; `put_color` the colour.
template <typename PutColor>
void WriteLegacy(const StyledLine& line, std::string& out, char code, PutColor&& put_color) {
    ForEachRun(line, kFontStyles, ExactColor{},
               [&](std::size_t begin, std::size_t end, std::uint32_t key, CharacterStyle style) {
                   if (key == kNoColorKey) {
                       out += code;
                       out += 'r';  // back to the place's own colour, styles off
                   } else {
                       put_color(out, key);
                   }
                   for (int i = 0; i < 4; ++i) {
                       if (style & kStyleOrder[i]) {
                           out += code;
                           out += kLegacyStyleCodes[i];
                       }
                   }
                   out.append(line.text, begin, end - begin);
               });
}

}  // namespace

void WriteMiniMessage(const StyledLine& line, std::string& out) {
    const CharacterStyle whole_line = LineWideStyles(line);
    OpenTags(out, whole_line);
    bool coloured = false;
    ForEachRun(line, static_cast<CharacterStyle>(kFontStyles & ~whole_line), ExactColor{},
               [&](std::size_t begin, std::size_t end, std::uint32_t key, CharacterStyle style) {
                   if (key != kNoColorKey) {
                       out += "<#";
                       AppendHex(out, key);
                       out += '>';
                       coloured = true;
                   } else if (coloured) {
                       out += "<reset>";
                       OpenTags(out, whole_line);
                       coloured = false;
                   }
                   OpenTags(out, style);
                   AppendMiniMessageText(out, line.text, begin, end);
                   CloseTags(out, style);
               });
}

void WriteMinecraft(const StyledLine& line, std::string& out) {
    WriteLegacy(line, out, '&', [](std::string& to, std::uint32_t rgb) {
        to += "&#";
        AppendHex(to, rgb);
    });
}

void WriteMinecraftSection(const StyledLine& line, std::string& out) {
    WriteLegacy(line, out, kSection, [](std::string& to, std::uint32_t rgb) {
        to += kSection;
        to += 'x';
        for (int shift = 20; shift >= 0; shift -= 4) {
            to += kSection;
            to += kLowerHex[(rgb >> shift) & 0xF];
        }
    });
}

}  // namespace lumivex
