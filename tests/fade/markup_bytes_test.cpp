#include "fade/markup_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "fade/color.h"
#include "util/rounding.h"

namespace lumivex {
namespace {

TEST(HexPairOf, EveryChannelAsWebColorHexWritesIt) {
    EXPECT_EQ(ClampChannel(-1), 0);
    EXPECT_EQ(ClampChannel(256), 255);
    EXPECT_EQ(ClampChannel(37), 37);
    for (int channel = -300; channel <= 600; ++channel) {
        const std::string digits = WebColorHex(channel, 0, 0).substr(0, 2);
        ASSERT_EQ(std::string(HexPairOf(channel), 2), digits) << channel;
    }
}

TEST(PutWebColorDigits, WritesRedGreenBlueAndReturnsTheEnd) {
    char buffer[8] = "-------";
    EXPECT_EQ(PutWebColorDigits(buffer, 255, 0, 51), buffer + 6);
    EXPECT_EQ(std::string(buffer), "FF0033-");
}

TEST(PutShort, WritesEveryLengthFromEightTo32Exactly) {
    const std::string source = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (std::size_t n = 8; n <= 32; ++n) {
        std::string buffer(40, '-');
        EXPECT_EQ(PutShort(buffer.data(), std::string_view(source).substr(0, n)), buffer.data() + n);
        EXPECT_EQ(buffer, source.substr(0, n) + std::string(40 - n, '-')) << n;
    }
}

// The loops round with NearestEven; the rule is RoundHalfEven. Halves, near-halves and
// the ramp positions the fades compute must all agree.
TEST(NearestEven, AgreesWithRoundHalfEven) {
    for (int whole = -600; whole <= 600; ++whole) {
        for (const double offset : {0.0, 0.5, -0.5, 0.49999999999999994, 0.5000000000000001,
                                    0.25, 0.75}) {
            const double value = whole + offset;
            ASSERT_EQ(NearestEven(value), static_cast<double>(RoundHalfEven(value))) << value;
        }
    }
    std::mt19937_64 random(16);
    std::uniform_real_distribution<double> anywhere(-1e6, 1e6);
    for (int i = 0; i < 200000; ++i) {
        const double value = anywhere(random);
        ASSERT_EQ(NearestEven(value), static_cast<double>(RoundHalfEven(value))) << value;
    }
    for (int length = 1; length <= 2000; ++length) {
        const double step = 510.0 / length;
        for (int k = 1; k <= length; ++k) {
            const double position = k * step;
            ASSERT_EQ(NearestEven(position), static_cast<double>(RoundHalfEven(position)))
                << k << " of " << length;
        }
    }
}

}  // namespace
}  // namespace lumivex
