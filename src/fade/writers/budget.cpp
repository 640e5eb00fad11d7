#include "fade/writers/budget.h"

#include "util/windows1252.h"

namespace lumivex {

std::size_t WrittenCharacters(const std::string& written) { return written.size(); }

std::size_t WrittenBytes(const std::string& written) {
    std::size_t bytes = 0;
    for (const char c : written) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            ++bytes;
        } else {
            std::string utf8;
            AppendWindows1252AsUtf8(std::string_view(&c, 1), utf8);
            bytes += utf8.size();
        }
    }
    return bytes;
}

bool Fits(const std::string& written, const LengthBudget& budget) {
    if (budget.max_characters > 0 && WrittenCharacters(written) > budget.max_characters) return false;
    if (budget.max_bytes > 0 && WrittenBytes(written) > budget.max_bytes) return false;
    return true;
}

StyledLine WidenSpans(const StyledLine& line, std::size_t spans) {
    StyledLine widened = line;
    const std::size_t n = line.size();
    if (n == 0 || spans >= n) return widened;
    if (spans < 1) spans = 1;
    for (std::size_t j = 0; j < spans; ++j) {
        const std::size_t begin = j * n / spans, end = (j + 1) * n / spans;
        const std::size_t sample = spans == 1 ? 0 : (j * (n - 1) + (spans - 1) / 2) / (spans - 1);
        for (std::size_t i = begin; i < end; ++i) widened.colors[i] = line.colors[sample];
    }
    return widened;
}

FittedLine WriteWithinBudget(const StyledLine& line, Dialect dialect, const LengthBudget& budget) {
    FittedLine fitted;
    fitted.written = WriteLine(line, dialect);
    fitted.spans = line.size();
    if (Fits(fitted.written, budget)) {
        fitted.fits = true;
        return fitted;
    }
    // The most spans that fit: written lengths grow with the spans, so search by halves.
    std::size_t low = 1, high = line.size() > 0 ? line.size() - 1 : 0;
    std::string best;
    std::size_t best_spans = 0;
    while (low <= high && high > 0) {
        const std::size_t middle = low + (high - low) / 2;
        std::string written = WriteLine(WidenSpans(line, middle), dialect);
        if (Fits(written, budget)) {
            best = std::move(written);
            best_spans = middle;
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
    fitted.fits = true;
    fitted.widened = true;
    fitted.written = std::move(best);
    fitted.spans = best_spans;
    return fitted;
}

}  // namespace lumivex
