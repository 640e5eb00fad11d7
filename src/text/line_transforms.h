#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lumivex {

// Decorations that work on a text of several lines, line by line. All share one walk:
// the text gets CR LF appended and is split at every CR, LF characters dropped, so the
// last line of the walk is always empty. The results join their lines with CR LF and
// then cut the two trailing line breaks (and, for IndentLines, the space of the empty
// last line). LF alone is not a line break here: "a" LF "b" is the one line "ab".

// The lines of the walk over `text`: line i is what LineOfText(text + CR LF, i) gives.
std::vector<std::string> WalkLines(std::string_view text);

// Every character of every line doubled; line breaks become CR LF.
std::string DoubleLettersByLine(std::string_view text);

// One space in front of every line; an empty text gives a single space. Changes `text`
// in place and also returns the result.
std::string IndentLines(std::string& text);

// The first character of every line dropped. Changes `text` in place and returns it.
std::string DropFirstLetters(std::string& text);

// Every line reversed, and slashes, brackets, braces, parentheses and angle quotes
// exchanged for their mirror images.
std::string MirrorText(std::string_view text);

// The lines in reverse order, with the characters whose look flips upside down exchanged
// (slashes, macron and underscore, comma and apostrophe, ...). Changes `text` in place
// and also returns the result.
std::string UpsideDownText(std::string& text);

}  // namespace lumivex
