#pragma once
// How messages name a character of UTF-8 text so that a reader can find it: the
// character itself in quotes where it shows on its own, and its code point always, since
// a combining accent, a joiner or an invisible space would show as nothing ("").
#include <cstddef>
#include <string>
#include <string_view>

namespace lumivex {

// Whether the code point shows as something when written alone: not a combining mark, a
// joiner, a control or format character, or a space other than the plain one.
bool ShowsOnItsOwn(char32_t code_point);

// The character that starts at byte `offset` of UTF-8 `text`: "\"ř\" (U+0159)", or for
// one that does not show on its own "U+0301 (invisible or combining)".
std::string DescribeCharacterAt(std::string_view text, std::size_t offset);

// Which user-perceived character (grapheme cluster, counting from 1) of UTF-8 `text`
// holds byte `offset`.
std::size_t CharacterNumberAt(std::string_view text, std::size_t offset);

}  // namespace lumivex
