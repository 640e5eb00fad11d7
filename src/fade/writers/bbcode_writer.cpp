// BBCode for forums. Tags must close in the reverse order of opening, so every run is
// closed before the next opens: [color=#RRGGBB][u]text[/u][/color]. The styles every
// character has open once around the whole line instead of in every run.
#include <string_view>

#include "fade/writers/dialect.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

constexpr std::string_view kOpen[4] = {"[b]", "[i]", "[u]", "[s]"};
constexpr std::string_view kClose[4] = {"[/b]", "[/i]", "[/u]", "[/s]"};

void OpenStyles(std::string& out, CharacterStyle style) {
    for (int i = 0; i < 4; ++i) {
        if (style & kStyleOrder[i]) out += kOpen[i];
    }
}

void CloseStyles(std::string& out, CharacterStyle style) {
    for (int i = 3; i >= 0; --i) {
        if (style & kStyleOrder[i]) out += kClose[i];
    }
}

}  // namespace

void WriteBbcode(const StyledLine& line, std::string& out) {
    const CharacterStyle whole_line = LineWideStyles(line);
    OpenStyles(out, whole_line);
    ForEachRun(line, kFontStyles & ~whole_line, ExactColor{},
               [&](std::size_t begin, std::size_t end, std::uint32_t key, CharacterStyle style) {
                   if (key != kNoColorKey) {
                       out += "[color=#";
                       AppendHex(out, key);
                       out += ']';
                   }
                   OpenStyles(out, style);
                   out.append(line.text, begin, end - begin);
                   CloseStyles(out, style);
                   if (key != kNoColorKey) out += "[/color]";
               });
    CloseStyles(out, whole_line);
}

}  // namespace lumivex
