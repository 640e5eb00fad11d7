#pragma once
// A line too long for its budget written as several lines that each fit, with every
// character in the colour it had in the whole line: the fade runs on from one line to the
// next as if they were one.
#include <cstddef>
#include <string>
#include <vector>

#include "fade/styled_line.h"
#include "fade/writers/budget.h"
#include "fade/writers/dialect.h"

namespace lumivex {

// Bytes [begin, end) of a styled line.
struct LinePiece {
    std::size_t begin = 0;
    std::size_t end = 0;
    friend bool operator==(const LinePiece&, const LinePiece&) = default;
};

// The piece as a line of its own: its text, colours and styles, in the line's encoding.
StyledLine PieceOf(const StyledLine& line, LinePiece piece);
// The same into `out`, whose storage is used again.
void PieceOf(const StyledLine& line, LinePiece piece, StyledLine& out);

// A line cut to fit a budget.
struct SplitLines {
    bool fits = false;               // false: a character does not fit a line of its own
    std::vector<LinePiece> pieces;   // in order; the whole line when it fits as it is
    std::vector<std::string> written;  // each piece written by the dialect on its own
    LineMeasure whole;               // the whole line written at once
    LinePiece unfit;                 // the character that does not fit alone (an empty
    LineMeasure unfit_measure;       // line: the line), and what it needs then
};

// Writes the line in the dialect, or when it does not fit the budget, cuts it into
// pieces that each fit when the dialect writes them on their own (its styles opened and
// its tags closed in each). Lines break between words: a piece ends at the end of a word,
// as far on as still fits, and the spaces (U+0020) between it and the next word are left
// out. A word too long for a line of its own is cut between characters (grapheme
// clusters in UTF-8, never inside one). Text without spaces, as Chinese and Japanese are
// written, is one long word.
SplitLines SplitWithinBudget(const StyledLine& line, Dialect dialect, const LengthBudget& budget);

}  // namespace lumivex
