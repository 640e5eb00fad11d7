#pragma once

namespace lumivex {

// Seconds since local midnight, with the fraction, as a single-precision timer.
float LocalSecondsSinceMidnight();

}  // namespace lumivex
