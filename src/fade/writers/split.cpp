#include "fade/writers/split.h"

#include <algorithm>
#include <utility>

#include "fade/writers/line_characters.h"

namespace lumivex {
namespace {

// Writes runs of a line's characters as lines of their own and measures them.
class PieceWriter {
public:
    PieceWriter(const StyledLine& line, const LineCharacters& characters, Dialect dialect,
                const LengthBudget& budget)
        : line_(line), characters_(characters), dialect_(dialect), budget_(budget) {}

    // Characters [from, to) written into `out`; whether that fits.
    bool FitsAlone(std::size_t from, std::size_t to, std::string& out,
                   LineMeasure* measure = nullptr) {
        PieceOf(line_, Bytes(from, to), piece_);
        out.clear();
        WriterOf(dialect_).write(piece_, out);
        const LineMeasure measured = MeasureLine(out, line_.encoding, dialect_, budget_);
        if (measure != nullptr) *measure = measured;
        return Within(measured, budget_);
    }

    LinePiece Bytes(std::size_t from, std::size_t to) const {
        return {characters_.Start(from), characters_.Start(to)};
    }

private:
    const StyledLine& line_;
    const LineCharacters& characters_;
    Dialect dialect_;
    const LengthBudget& budget_;
    StyledLine piece_;
};

// The most characters a line can hold: each costs at least one of any unit.
std::size_t MostCharacters(const LengthBudget& budget) {
    std::size_t most = budget.max_length > 0 ? budget.max_length : budget.max_bytes;
    if (budget.max_bytes > 0) most = std::min(most, budget.max_bytes);
    return most;
}

// The last of the ends (from, each end in `ends` ascending) whose piece fits, its index
// or ends.size() when none does; its written line is left in `best`. Longer pieces are
// written longer, so the search goes by halves.
std::size_t LastFitting(PieceWriter& writer, std::size_t from, const std::vector<std::size_t>& ends,
                        std::string& best, std::string& tried) {
    std::size_t found = ends.size();
    std::size_t low = 0, high = ends.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (writer.FitsAlone(from, ends[middle], tried)) {
            found = middle;
            std::swap(best, tried);
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return found;
}

}  // namespace

void PieceOf(const StyledLine& line, LinePiece piece, StyledLine& out) {
    out.text.assign(line.text, piece.begin, piece.end - piece.begin);
    out.colors.assign(line.colors.begin() + static_cast<std::ptrdiff_t>(piece.begin),
                      line.colors.begin() + static_cast<std::ptrdiff_t>(piece.end));
    out.styles.assign(line.styles.begin() + static_cast<std::ptrdiff_t>(piece.begin),
                      line.styles.begin() + static_cast<std::ptrdiff_t>(piece.end));
    out.encoding = line.encoding;
}

StyledLine PieceOf(const StyledLine& line, LinePiece piece) {
    StyledLine out;
    PieceOf(line, piece, out);
    return out;
}

SplitLines SplitWithinBudget(const StyledLine& line, Dialect dialect, const LengthBudget& budget) {
    SplitLines split;
    std::string whole = WriteLine(line, dialect);
    split.whole = MeasureLine(whole, line.encoding, dialect, budget);
    if (Within(split.whole, budget)) {
        split.fits = true;
        split.pieces.push_back({0, line.size()});
        split.written.push_back(std::move(whole));
        return split;
    }
    const LineCharacters characters(line);
    const std::size_t n = characters.count();
    if (n == 0) {
        split.unfit_measure = split.whole;  // the dialect's own codes are too long already
        return split;
    }
    PieceWriter writer(line, characters, dialect, budget);
    const std::size_t most = MostCharacters(budget);
    std::string best, tried;
    std::vector<std::size_t> ends;
    std::size_t at = 0;
    while (at < n) {
        // Where a piece from here may end: the end of a word, or of the line.
        const std::size_t last = std::min(n, at + most);
        ends.clear();
        for (std::size_t end = at + 1; end <= last; ++end) {
            if (end == n || (!characters.IsSpace(line, end - 1) && characters.IsSpace(line, end))) {
                ends.push_back(end);
            }
        }
        std::size_t found = LastFitting(writer, at, ends, best, tried);
        bool between_words = found < ends.size();
        if (!between_words) {
            // The word is longer than a line: cut it between characters, before the first
            // end that did not fit.
            const std::size_t before = ends.empty() ? last : ends.front() - 1;
            ends.clear();
            for (std::size_t end = at + 1; end <= before; ++end) ends.push_back(end);
            found = LastFitting(writer, at, ends, best, tried);
            if (found == ends.size()) {
                split.unfit = writer.Bytes(at, at + 1);
                writer.FitsAlone(at, at + 1, tried, &split.unfit_measure);
                split.pieces.clear();
                split.written.clear();
                return split;
            }
        }
        const std::size_t end = ends[found];
        split.pieces.push_back(writer.Bytes(at, end));
        split.written.push_back(best);
        at = end;
        if (between_words) {
            while (at < n && characters.IsSpace(line, at)) ++at;  // the spaces at the break
        }
    }
    split.fits = true;
    return split;
}

}  // namespace lumivex
