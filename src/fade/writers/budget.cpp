#include "fade/writers/budget.h"

#include "fade/writers/line_characters.h"

namespace lumivex {
namespace {

StyledLine WidenSpansOver(const StyledLine& line, const LineCharacters& characters,
                          std::size_t spans) {
    StyledLine widened = line;
    const std::size_t n = characters.count();
    if (n == 0 || spans >= n) return widened;
    if (spans < 1) spans = 1;
    for (std::size_t j = 0; j < spans; ++j) {
        const std::size_t begin = j * n / spans, end = (j + 1) * n / spans;
        const std::size_t sample = spans == 1 ? 0 : (j * (n - 1) + (spans - 1) / 2) / (spans - 1);
        const Rgb color = line.colors[characters.Start(sample)];
        for (std::size_t i = characters.Start(begin); i < characters.Start(end); ++i) {
            widened.colors[i] = color;
        }
    }
    return widened;
}

}  // namespace

LineMeasure MeasureLine(std::string_view written, TextEncoding encoding, Dialect dialect,
                        const LengthBudget& budget) {
    LineMeasure measure;
    if (budget.max_length > 0) measure.length = ChatLength(written, encoding, dialect, budget.irc);
    if (budget.max_bytes > 0) measure.bytes = CountUtf8Bytes(written, encoding);
    return measure;
}

bool Within(const LineMeasure& measure, const LengthBudget& budget) {
    if (budget.max_length > 0 && measure.length > budget.max_length) return false;
    if (budget.max_bytes > 0 && measure.bytes > budget.max_bytes) return false;
    return true;
}

bool Fits(std::string_view written, TextEncoding encoding, Dialect dialect,
          const LengthBudget& budget) {
    return Within(MeasureLine(written, encoding, dialect, budget), budget);
}

StyledLine WidenSpans(const StyledLine& line, std::size_t spans) {
    return WidenSpansOver(line, LineCharacters(line), spans);
}

FittedLine WriteWithinBudget(const StyledLine& line, Dialect dialect, const LengthBudget& budget) {
    const auto measure = [&](const std::string& written) {
        return MeasureLine(written, line.encoding, dialect, budget);
    };
    FittedLine fitted;
    fitted.written = WriteLine(line, dialect);
    fitted.whole = measure(fitted.written);
    if (Within(fitted.whole, budget)) {
        fitted.fits = true;
        fitted.as_written = fitted.whole;
        return fitted;  // most lines: no need to find their clusters
    }
    const LineCharacters characters(line);
    fitted.characters = characters.count();
    fitted.one_colour = fitted.whole;  // a line of one character is in one colour already
    // The most spans that fit: written lengths grow with the spans, so search by halves.
    // Where none fits, the last tried is one span.
    std::size_t low = 1, high = characters.count() > 0 ? characters.count() - 1 : 0;
    std::string best;
    std::size_t best_spans = 0;
    LineMeasure best_measure;
    while (low <= high && high > 0) {
        const std::size_t middle = low + (high - low) / 2;
        std::string written = WriteLine(WidenSpansOver(line, characters, middle), dialect);
        const LineMeasure tried = measure(written);
        if (middle == 1) fitted.one_colour = tried;
        if (Within(tried, budget)) {
            best = std::move(written);
            best_spans = middle;
            best_measure = tried;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (best_spans == 0) {
        fitted.written.clear();
        fitted.spans = 0;
        return fitted;  // not even one colour for the whole text fits
    }
    if (best_spans > 1) fitted.one_colour = {};
    fitted.fits = true;
    fitted.widened = true;
    fitted.written = std::move(best);
    fitted.spans = best_spans;
    fitted.as_written = best_measure;
    return fitted;
}

}  // namespace lumivex
