#pragma once
#include <cstddef>
#include <string>

#include "fade/styled_line.h"
#include "fade/writers/dialect.h"

namespace lumivex {

// How long a written line may be; 0 means no limit. Characters count as the chat counts
// them (one per character of the written line, codes included); bytes are the line's
// bytes in UTF-8, as IRC counts them. Typical limits: Minecraft chat 256 characters,
// IRC about 400 bytes of text per line, Discord 2,000 characters. None applies unless
// asked for.
struct LengthBudget {
    std::size_t max_characters = 0;
    std::size_t max_bytes = 0;
    bool limited() const { return max_characters > 0 || max_bytes > 0; }
};

// A line written within a budget.
struct FittedLine {
    bool fits = false;         // false: not even one colour for the whole text fits
    std::string written;       // the line (empty when it does not fit)
    std::size_t spans = 0;     // colour spans of the written line, when widened
    bool widened = false;      // the spans were widened to fit
};

// The characters and the UTF-8 bytes of a written line (Windows-1252).
std::size_t WrittenCharacters(const std::string& written);
std::size_t WrittenBytes(const std::string& written);
bool Fits(const std::string& written, const LengthBudget& budget);

// The line with its colours in `spans` equal spans (1 <= spans <= characters): every
// character of span j takes the colour of the character at j / (spans - 1) of the way
// through the line, so the first span keeps the first colour, the last the last, and the
// fade still runs across its colours with fewer changes.
StyledLine WidenSpans(const StyledLine& line, std::size_t spans);

// Writes the line in the dialect; when that is longer than the budget, widens the colour
// spans (as many spans as still fit) until it fits.
FittedLine WriteWithinBudget(const StyledLine& line, Dialect dialect, const LengthBudget& budget);

}  // namespace lumivex
