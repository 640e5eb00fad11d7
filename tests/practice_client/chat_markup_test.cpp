/*
 * Checks that RenderChatMarkup turns chat text with tags into styled runs, for each markup string
 * in a table. Each result is flattened by Picture into a short string, so a whole run list is
 * compared at once.
 */
#include "practice-client/chat_markup.h"

#include <gtest/gtest.h>

namespace lumivex::practice {
namespace {

// A compact picture of runs: text in brackets, then the style's letters and colour.
std::string Picture(const std::vector<StyledRun>& runs) {
    // Each run prints as its text in brackets followed by b, i, u and s in that fixed order, then
    // its colour as #RRGGBB if it has one.
    std::string out;
    for (const StyledRun& run : runs) {
        out += "[" + run.text + "]";
        if (run.style.bold)
            out += 'b';
        if (run.style.italic)
            out += 'i';
        if (run.style.underline)
            out += 'u';
        if (run.style.strike)
            out += 's';
        if (run.style.color) {
            // Eight bytes hold '#', six hex digits and the terminating NUL.
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(*run.style.color));
            out += hex;
        }
    }
    return out;
}

TEST(PracticeChatMarkup, TagsStyleTheTextAfterThem) {
    struct Case {
        const char* markup;
        const char* picture;
    };
    // The cases show that tags are dropped while their text stays. After </font> the outer colour
    // returns, and "red" gives #FF0000. A colour that is not hex sets none, and sup, sub and html
    // add no style. A '<' that begins no tag, and a tag left unclosed, stay as text. Empty input
    // gives no runs, and high bytes pass through untouched.
    const Case cases[] = {
        {"plain", "[plain]"},
        {"<b>bold</b> not", "[bold]b[ not]"},
        {"<B><I><U><S>all</S></U></I></B>", "[all]bius"},
        {"<Font Color=#FF0000>r<Font Color=#0000ff>b", "[r]#FF0000[b]#0000FF"},
        {"<FONT COLOR=\"#00FF00\">g</FONT>x", "[g]#00FF00[x]"},
        {"<font color=red>a<font color=#000080>b</font>c</font>d",
         "[a]#FF0000[b]#000080[c]#FF0000[d]"},
        {"<font color=#XYZ123>kept</font>", "[kept]"},
        {"<sup>w</sup><sub>v</sub><html>", "[wv]"},
        {"a < b <3 <~' [ x ]", "[a < b <3 <~' [ x ]]"},
        {"<b><</b>~'", "[<]b[~']"},
        {"<b unclosed", "[<b unclosed]"},
        {"", ""},
        {"\xE9\x98\xFF", "[\xE9\x98\xFF]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Picture(RenderChatMarkup(c.markup)), c.picture) << c.markup;
}

}  // namespace
}  // namespace lumivex::practice
