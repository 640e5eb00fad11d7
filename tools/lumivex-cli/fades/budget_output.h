#pragma once
// A fade command's line written within the length budget (--max-length, --max-bytes):
// widened into fewer colour spans, or with --split cut into several lines, and what is
// said about it, with the numbers in the chat's own unit.
#include <string>

#include "fade/styled_line.h"
#include "fade/writers/budget.h"
#include "fade/writers/dialect.h"
#include "fade/writers/split.h"
#include "fades/fade_output.h"

namespace lumivex::cli {

// Writes `looks` in the dialect within the budget into `printed` (its text, or its
// pieces when split; its note, or why it does not fit). With `want_looks` the looks of
// what was written come along: the widened line, or each piece's.
void WriteWithinLimits(StyledLine& looks, Dialect dialect, const LengthBudget& budget, bool split,
                       bool want_looks, PrintedLine& printed);

// "needs 300 UTF-16 code units where --max-length allows 256 (as Minecraft counts)", for
// each limit the measured line is over.
std::string NeedsOver(const LineMeasure& measure, Dialect dialect, const LengthBudget& budget);

// What is said about a line that was widened to fit, or fits only in one colour.
std::string WidenedNote(const FittedLine& fitted, Dialect dialect, const LengthBudget& budget);
// Why a line does not fit even in one colour.
std::string OverBudgetMessage(const FittedLine& fitted, Dialect dialect, const LengthBudget& budget);
// What is said about a line that was split.
std::string SplitNote(const SplitLines& split, Dialect dialect, const LengthBudget& budget);
// Why a line cannot be split to fit: a character that does not fit a line of its own.
std::string UnsplittableMessage(const SplitLines& split, const StyledLine& line, Dialect dialect,
                                const LengthBudget& budget);

}  // namespace lumivex::cli
