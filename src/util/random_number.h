#pragma once
#include <cstdint>
#include <string_view>

namespace lumivex {

// A whole number from 1 to N, as a double: floor(r * N) + 1 for a fresh uniform r in
// [0, 1). The generator is seeded anew from the timer on every call (with a call count
// mixed in, so two calls in one clock tick still differ). N comes from NumberFromText:
// a text that is not a number counts as 0, which gives 1. A negative N follows the
// same formula and gives numbers from N + 1 to 1.
double RandomNumber(std::string_view n_text);

// The same with the seed given, for callers that want a repeatable draw.
double RandomNumberFromSeed(std::string_view n_text, uint64_t seed);

// The text read as a decimal number ("12", " -3.5 ", "+1e2"): spaces around it are
// allowed, nothing else. Anything else, and infinities, give 0.
double NumberFromText(std::string_view text);

}  // namespace lumivex
