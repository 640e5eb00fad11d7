#pragma once
#include <span>
#include <string>
#include <vector>

namespace lumivex {

// The two list operations of the text primitives. A list control is modelled here by
// its items: ListToText reads them, ReadPairsFile appends to them; the window-side
// callers copy the items out of and into the real controls.

// "(" + item + "), " for every item, without the final ", ": "a", "b" give "(a), (b)".
// Empty text when the first item is empty (which is also what an empty list gives),
// whatever the later items hold.
std::string ListToText(std::span<const std::string> items);

// Reads a pairs file (one pair a line, left entry "*" right entry, lines ending CR LF)
// and appends each field's two halves to `left` and `right`, in file order. Fields are
// read as in an items file: they end at a comma or a line end, leading spaces are
// skipped, and a field in double quotes keeps its commas and loses its quotes. A field
// is split at its first asterisk; a field without one appends empty text to `left` and
// the whole field to `right`. A file that cannot be opened adds nothing.
void ReadPairsFile(const std::string& path, std::vector<std::string>& left,
                   std::vector<std::string>& right);

}  // namespace lumivex
