#pragma once
#include <cstddef>
#include <vector>

#include "fade/styled_line.h"

namespace lumivex {

// Where the characters of a styled line begin: a byte each in Windows-1252, a grapheme
// cluster each in UTF-8 (the unit of colour there). What widens colour spans and cuts a
// line into pieces steps by these, so that no cluster is ever split. A UTF-8 line of
// ASCII without a CR is a byte a character too, and is held without a table.
class LineCharacters {
public:
    explicit LineCharacters(const StyledLine& line);

    std::size_t count() const { return count_; }
    // The byte at which character i begins; Start(count()) is the line's size.
    std::size_t Start(std::size_t i) const { return starts_.empty() ? i : starts_[i]; }
    // Whether character i is one space (U+0020) on its own, where a line may break.
    bool IsSpace(const StyledLine& line, std::size_t i) const {
        return Start(i + 1) - Start(i) == 1 && line.text[Start(i)] == ' ';
    }

private:
    std::size_t count_ = 0;
    std::vector<std::size_t> starts_;  // empty: a byte a character
};

}  // namespace lumivex
