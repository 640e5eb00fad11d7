#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "fade/styled_line.h"
#include "fade/writers/chat_count.h"
#include "fade/writers/dialect.h"

namespace lumivex {

// How long a written line may be; 0 means no limit. The length is counted as the
// dialect's chat counts it (chat_count.h: Minecraft in UTF-16 code units, Discord in code
// points, IRC in bytes of the relayed line with its prefix and CR LF); the bytes are the
// written line's in UTF-8. None applies unless asked for.
struct LengthBudget {
    std::size_t max_length = 0;
    std::size_t max_bytes = 0;
    IrcRelay irc;  // what IRC adds to a line it relays, counted in max_length
    bool limited() const { return max_length > 0 || max_bytes > 0; }
};

// A written line measured for a budget: only what the budget limits is counted.
struct LineMeasure {
    std::size_t length = 0;  // in the chat's unit, IRC's additions included
    std::size_t bytes = 0;   // UTF-8 bytes as written
};
LineMeasure MeasureLine(std::string_view written, TextEncoding encoding, Dialect dialect,
                        const LengthBudget& budget);
bool Within(const LineMeasure& measure, const LengthBudget& budget);
// Whether the written line (in `encoding`) is within the budget.
bool Fits(std::string_view written, TextEncoding encoding, Dialect dialect,
          const LengthBudget& budget);

// A line written within a budget.
struct FittedLine {
    bool fits = false;        // false: not even one colour for the whole text fits
    std::string written;      // the line (empty when it does not fit)
    bool widened = false;     // the spans were widened to fit
    // Where the whole line did not fit: its characters (clusters in UTF-8), and the
    // colour spans it was widened to.
    std::size_t characters = 0;
    std::size_t spans = 0;
    LineMeasure whole;        // the line with each character in its own colour
    LineMeasure as_written;   // the line written (when it fits)
    LineMeasure one_colour;   // in one colour, when no more than one span fits
};

// The line with its colours in `spans` equal spans of characters (1 <= spans <=
// characters): every character of span j takes the colour of the character at
// j / (spans - 1) of the way through the line, so the first span keeps the first colour,
// the last the last, and the fade still runs across its colours with fewer changes. A
// cluster of UTF-8 is one character: its bytes keep one colour.
StyledLine WidenSpans(const StyledLine& line, std::size_t spans);

// Writes the line in the dialect; when that is longer than the budget, widens the colour
// spans (as many spans as still fit) until it fits.
FittedLine WriteWithinBudget(const StyledLine& line, Dialect dialect, const LengthBudget& budget);

}  // namespace lumivex
