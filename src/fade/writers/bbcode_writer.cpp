// BBCode for forums. Tags must close in the reverse order of opening, so every run is
// closed before the next opens: [color=#RRGGBB][u]text[/u][/color]. The styles every
// character has open once around the whole line instead of in every run.
#include <string_view>

#include "fade/writers/dialect.h"
#include "fade/writers/run_writer.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

constexpr std::string_view kBbcodeStyleTags[4] = {"[b]", "[i]", "[u]", "[s]"};
constexpr std::string_view kBbcodeStyleEnds[4] = {"[/b]", "[/i]", "[/u]", "[/s]"};
constexpr StyleCodeTable kBbcodeOpen = MakeStyleCodes(kBbcodeStyleTags, /*closing=*/false);
constexpr StyleCodeTable kBbcodeClose = MakeStyleCodes(kBbcodeStyleEnds, /*closing=*/true);

constexpr std::size_t kLongestBbcodeTags = 64;  // colour and four styles, opened and closed

char* OpenBbcodeStyles(char* at, CharacterStyle style) {
    return PutStyleCodes(at, kBbcodeOpen, style);
}
char* CloseBbcodeStyles(char* at, CharacterStyle style) {
    return PutStyleCodes(at, kBbcodeClose, style);
}

}  // namespace

void WriteBbcode(const StyledLine& line, std::string& out) {
    OutputCursor cursor(out);
    const CharacterStyle whole_line = LineWideStyles(line);
    cursor.WrittenTo(OpenBbcodeStyles(cursor.Room(kLongestBbcodeTags), whole_line));
    WriteRuns(
        line, cursor, static_cast<CharacterStyle>(kFontStyles & ~whole_line),
        RunBounds{kLongestBbcodeTags, 1}, ExactColor{},
        [](char* at, std::uint32_t key, CharacterStyle style) {
            if (key != kNoColorKey) at = PutHexDigitsThen(Put(at, "[color=#"), key, ']');
            return OpenBbcodeStyles(at, style);
        },
        [](char* at, std::uint32_t key, CharacterStyle style) {
            at = CloseBbcodeStyles(at, style);
            return key != kNoColorKey ? Put(at, "[/color]") : at;
        },
        PlainText{});
    cursor.WrittenTo(CloseBbcodeStyles(cursor.Room(kLongestBbcodeTags), whole_line));
}

}  // namespace lumivex
