#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "fade/library/rich_text_box.h"

namespace lumivex {

// Markup for the characters at positions first to last (both included; a `last` past
// the end stops at the last character). The first character gets all four style tags,
// opening or closing, and its colour tag; after that a tag is written only where bold,
// underline, strike, italic, colour or font face change. Tags: "<b>"/"</b>", "<u>",
// "<s>", "<i>", "<Font Color=#RRGGBB>", "<font face="name">". Leaves the last character
// selected.
std::string RichTextToMarkup(RichTextBox& box, std::size_t first, std::size_t last);

// Empties the box (Arial, 10 points, plain, black) and types `markup` into it, turning
// the tags above into formatting; tags are matched without regard to case and every
// other tag is dropped. A "<" with no ">" after it is an ordinary character. The face
// name of "<font face=...>" is the text between its double quotes (or, unquoted, behind
// "="). A colour tag reads up to six characters behind its "#"; without "#" it is dropped.
void MarkupToRichText(RichTextBox& box, std::string_view markup);

}  // namespace lumivex
