// BBCode for forums. Tags must close in the reverse order of opening, so every run is
// closed before the next opens: [color=#RRGGBB][u]text[/u][/color]. The styles every
// character has open once around the whole line instead of in every run.
#include <string_view>

#include "fade/writers/dialect.h"
#include "fade/writers/run_writer.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

constexpr std::string_view kStyleTags[4] = {"[b]", "[i]", "[u]", "[s]"};
constexpr std::string_view kStyleEnds[4] = {"[/b]", "[/i]", "[/u]", "[/s]"};
constexpr StyleCodeTable kOpen = MakeStyleCodes(kStyleTags, /*closing=*/false);
constexpr StyleCodeTable kClose = MakeStyleCodes(kStyleEnds, /*closing=*/true);

constexpr std::size_t kLongestTags = 64;  // colour and four styles, opened and closed

char* OpenStyles(char* at, CharacterStyle style) { return PutStyleCodes(at, kOpen, style); }
char* CloseStyles(char* at, CharacterStyle style) { return PutStyleCodes(at, kClose, style); }

}  // namespace

void WriteBbcode(const StyledLine& line, std::string& out) {
    OutputCursor cursor(out);
    const CharacterStyle whole_line = LineWideStyles(line);
    cursor.WrittenTo(OpenStyles(cursor.Room(kLongestTags), whole_line));
    WriteRuns(
        line, cursor, static_cast<CharacterStyle>(kFontStyles & ~whole_line),
        RunBounds{kLongestTags, 1}, ExactColor{},
        [](char* at, std::uint32_t key, CharacterStyle style) {
            if (key != kNoColorKey) at = PutHexDigitsThen(Put(at, "[color=#"), key, ']');
            return OpenStyles(at, style);
        },
        [](char* at, std::uint32_t key, CharacterStyle style) {
            at = CloseStyles(at, style);
            return key != kNoColorKey ? Put(at, "[/color]") : at;
        },
        PlainText{});
    cursor.WrittenTo(CloseStyles(cursor.Room(kLongestTags), whole_line));
}

}  // namespace lumivex
