/*
 * Tests RoundHalfEven: a value exactly halfway between two integers goes to the even one (2.5 to
 * 2, 3.5 to 4, -2.5 to -2), and any other value goes to the nearer integer.
 */
#include "util/rounding.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int64_t expected;
    };
    // 127.5 goes up to 128 and 76.5 down to 76; both -0.5 and 0.5 give 0.
    const Case cases[] = {{127.5, 128}, {2.5, 2}, {3.5, 4},   {0.5, 0},    {-0.5, 0},
                          {-1.5, -2},   {-2.5, -2}, {0.49999, 0}, {0.50001, 1}, {255.0, 255},
                          {-0.2, 0},    {-0.7, -1}, {25.5, 26}, {76.5, 76}, {1e6 + 0.5, 1000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    }
}

}  // namespace
}  // namespace lumivex
