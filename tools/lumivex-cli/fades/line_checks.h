#pragma once
// What a fade command does to a line's text before fading it, and to what a format wrote,
// so that the text shows as it was written: tabs as spaces, no control character taken
// silently, no text that the format would read as its own codes.
#include <cstddef>
#include <string>
#include <string_view>

#include "fade/styled_line.h"

namespace lumivex::cli {

inline constexpr std::size_t kDefaultTabSize = 8;

// Whether `text` holds a control character (a byte below 0x20, or 0x7F; in UTF-8 also
// U+0080 to U+009F), a tab included.
bool HasControlCharacter(std::string_view text, TextEncoding encoding);

// `text` with every tab turned into the spaces up to the next multiple of `tab_size`
// (counting one column a character: a byte in Windows-1252, a user-perceived character
// in UTF-8) into `out`. Any other control character is refused: false, and `error` names
// it (U+XXXX) and its place (counting characters from 1).
bool ExpandTabs(std::string_view text, std::size_t tab_size, TextEncoding encoding,
                std::string& out, std::string& error);

// Empty when UTF-8 `text` can be written in Windows-1252 (--encoding windows-1252 with
// a format whose lines are UTF-8), else the message that refuses it: which character,
// where (in user-perceived characters), and that UTF-8 output takes it.
std::string Windows1252Refusal(std::string_view text);

// The legacy Minecraft "&" form has no escape: a "&" in the text followed by a character
// that names a code ("R&D": the colour &D) would change the line's look. Empty when the
// text has none, else the message that refuses it (its place counted in user-perceived
// characters of the UTF-8 text).
std::string AmpersandCodeIn(std::string_view text);

// The styles among `used` that Discord cannot show (italic, strike-through, the wave),
// as a message said on standard error; empty when there are none.
std::string DiscordUnshownStyles(CharacterStyle used);
// The styles that any character of `line` has.
CharacterStyle StylesUsed(const StyledLine& line);

// Whether the text of a Discord line (as WriteDiscord writes it) holds "```", which
// would close its code block.
bool HoldsCodeFence(std::string_view written);
// Breaks every run of three or more backticks in the Discord line that `out` holds from
// `from` on (in UTF-8) with a zero-width space after each second backtick, so that the
// text cannot close the block. True when something was broken.
bool BreakCodeFences(std::string& out, std::size_t from);

}  // namespace lumivex::cli
