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

}  // namespace

double NumberFromText(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.front() == '+') {
        text.remove_prefix(1);  // from_chars takes a minus sign only
        if (text.empty() || text.front() == '-')
            return 0;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return 0;
    }
    return value;
}

double RandomNumberFromSeed(std::string_view n_text, uint64_t seed) {
    std::mt19937_64 generator(seed);
    const double n = NumberFromText(n_text);
    return std::floor(UnitRandom(generator) * n) + 1;
}

double RandomNumber(std::string_view n_text) {
    return RandomNumberFromSeed(n_text, TimerSeed());
}

}  // namespace lumivex
