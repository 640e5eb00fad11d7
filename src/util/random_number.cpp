#include "util/random_number.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <random>

namespace lumivex {
namespace {

uint64_t TimerSeed() {
    static std::atomic<uint64_t> calls{0};
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint64_t>(ticks) ^ (calls.fetch_add(1) * 0x9E3779B97F4A7C15ull);
}

// 53 random bits scaled into [0, 1): never 1, unlike some canonical generators.
double UnitRandom(std::mt19937_64& generator) {
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Rewrites a number in the locale's writing into the plain form from_chars reads ("-1000.5",
// "2e3"); empty text when it is no number.
class PlainNumber {
  public:
    PlainNumber(std::string_view text, const NumberSeparators& separators)
        : text_(text), separators_(separators) {}

    std::string Read() {
        if (Take('-')) {
            plain_ += '-';
        } else {
            Take('+');
        }
        WholePart();
        if (!separators_.decimal.empty() && Take(separators_.decimal)) {
            plain_ += '.';
            Digits();
        }
        if (Take('e') || Take('E')) {
            plain_ += 'e';
            if (Take('-')) {
                plain_ += '-';
            } else {
                Take('+');
            }
            if (Digits() == 0)
                return {};
        }
        return at_ == text_.size() ? plain_ : std::string();
    }

  private:
    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Take(std::string_view word) {
        if (text_.substr(at_).starts_with(word)) {
            at_ += word.size();
            return true;
        }
        return false;
    }
    std::size_t Digits() {
        std::size_t count = 0;
        for (; at_ < text_.size() && IsDigit(text_[at_]); ++at_, ++count)
            plain_ += text_[at_];
        return count;
    }
    // Digits, with a thousands separator allowed wherever a digit stands on both sides.
    void WholePart() {
        const std::string& thousands = separators_.thousands;
        while (Digits() > 0) {
            const std::size_t behind = at_ + thousands.size();
            if (thousands.empty() || behind >= text_.size() || !IsDigit(text_[behind]) ||
                !Take(thousands)) {
                return;
            }
        }
    }

    std::string_view text_;
    const NumberSeparators& separators_;
    std::size_t at_ = 0;
    std::string plain_;
};

}  // namespace

double NumberFromText(std::string_view text, const NumberSeparators& separators) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::string plain = PlainNumber(text, separators).Read();
    if (plain.empty())
        return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                              std::chars_format::general);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return 0;
    return value;
}

double RandomNumberFromSeed(std::string_view n_text, uint64_t seed,
                            const NumberSeparators& separators) {
    std::mt19937_64 generator(seed);
    const double n = NumberFromText(n_text, separators);
    return std::floor(UnitRandom(generator) * n) + 1;
}

double RandomNumber(std::string_view n_text, const NumberSeparators& separators) {
    return RandomNumberFromSeed(n_text, TimerSeed(), separators);
}

}  // namespace lumivex
