#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace lumivex {

// The separators a locale writes numbers with, as 8-bit text: "." and "," in English
// ("1,000.5"), "," and "." in German ("1.000,5").
struct NumberSeparators {
    std::string decimal = ".";
    std::string thousands = ",";
};

// A whole number from 1 to N, as a double: floor(r * N) + 1 for a fresh uniform r in
// [0, 1). The generator is seeded anew from the timer on every call (with a call count
// mixed in, so two calls in one clock tick still differ). N comes from NumberFromText
// with the locale's separators (the user's: random_number_locale.h): a text that is not
// a number counts as 0, which gives 1. A negative N follows the same formula and gives
// numbers from N + 1 to 1.
double RandomNumber(std::string_view n_text, const NumberSeparators& separators);

// The same with the seed given, for callers that want a repeatable draw.
double RandomNumberFromSeed(std::string_view n_text, uint64_t seed,
                            const NumberSeparators& separators = {});

// The text read as a number by the locale's rules, as the system reads one: spaces
// around it, a sign, digits in which a thousands separator may stand between any two
// digits of the whole part ("1,000", "1,00", and so "2,5" is 25 in English), one decimal
// separator with the fraction behind it, and an exponent ("1e2"). Anything else, and
// infinities, give 0.
double NumberFromText(std::string_view text, const NumberSeparators& separators = {});

}  // namespace lumivex
