#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lumivex::cli {

// How a run of characters of a chat line looks once its tags are read.
struct MarkupLook {
    std::string color;  // six upper-case hex digits, red first; empty: the room's colour
    std::string face;
    bool bold = false, italic = false, underline = false, strike = false;
    int raise = 0;  // 1 superscript, -1 subscript
    friend bool operator==(const MarkupLook&, const MarkupLook&) = default;
};

// A stretch of characters (Windows-1252) in one look.
struct LookRun {
    MarkupLook look;
    std::string text;
};

// Reads one line of chat markup into runs of characters in one look each, in order.
// <b> <i> <u> <s> <sup> <sub> and their closing tags switch the look; a font tag sets
// the colour ("color=#RRGGBB", quoted or not, short forms padded with zeros) and the
// face. Tags the chat client does not draw are dropped, as the client drops them; a "<"
// with no ">" after it is a character. Adjacent characters in one look share a run.
std::vector<LookRun> ReadMarkupLooks(std::string_view markup);

}  // namespace lumivex::cli
