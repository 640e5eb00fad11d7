/*
 * Tests NumberFromText, which reads a whole string as a number using default or given separators
 * and gives 0 for anything it cannot read in full. Also tests RandomNumber, which draws a whole
 * number between 1 and that number. RandomNumberFromSeed makes draws repeatable so their range and
 * spread can be counted; the unseeded RandomNumber is checked only for changing between calls.
 */
#include "util/random_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace lumivex {
namespace {

TEST(NumberFromText, ReadsNumbersAndCountsAnythingElseAsZero) {
    struct Case {
        const char* text;
        double number;
    };
    // Surrounding spaces, one sign and an exponent are accepted, but the whole text must be used,
    // and inf, nan, hex and the out-of-range 1e999 give 0. A default comma is taken between digits
    // without checking groups of three, so "1,00" reads 100 and "2,5" reads 25, while a leading,
    // trailing or doubled comma gives 0.
    const Case cases[] = {
        {"6", 6},
        {" 12 ", 12},
        {"+3", 3},
        {"-2.5", -2.5},
        {"1e2", 100},
        {"1E-2", 0.01},
        {".5", 0.5},
        {"-.5", -0.5},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"12abc", 0},
        {"1 2", 0},
        {"+-1", 0},
        {"-", 0},
        {".", 0},
        {"1e", 0},
        {"e5", 0},
        {"inf", 0},
        {"nan", 0},
        {"1e999", 0},
        {"0x10", 0},
        {"1,000", 1000},
        {"-1,234,567.5", -1234567.5},
        {"1,00", 100},
        {"2,5", 25},
        {",5", 0},
        {"5,", 0},
        {"1,,000", 0},
        {"1.5,0", 0},
        {"1,000e2", 100000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFromText(c.text), c.number) << '"' << c.text << '"';
    }
}

// The separators are given as decimal then thousands, as German "2,5" reading 2.5 shows. There a
// dot is the thousands mark, so "2.5" reads 25, and English "1,000.5" gives 0.
TEST(NumberFromText, TheLocalesSeparatorsDecide) {
    const NumberSeparators german{",", "."};
    const NumberSeparators swiss{".", "'"};
    const NumberSeparators french{",", "\xA0"};  // a no-break space in Windows-1252
    struct Case {
        const NumberSeparators& separators;
        const char* text;
        double number;
    };
    const Case cases[] = {
        {german, "2,5", 2.5},
        {german, "1.000", 1000},
        {german, "1.000,25", 1000.25},
        {german, "2.5", 25},
        {german, "1,000.5", 0},
        {swiss, "1'234.5", 1234.5},
        {swiss, "1,5", 0},
        {french,
         "1\xA0"
         "000,5",
         1000.5},
        {french, "1 000", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFromText(c.text, c.separators), c.number) << '"' << c.text << '"';
    }
}

TEST(RandomNumber, GivesEveryWholeNumberFrom1ToNWithFairChances) {
    std::map<double, int> counts;
    // Seeds 0 to 5999 with n = 6 should give each value about 1000 times; 150 is the allowed
    // spread.
    for (uint64_t seed = 0; seed < 6000; ++seed)
        ++counts[RandomNumberFromSeed("6", seed)];
    // Exactly six distinct values, each checked below to be whole and within 1 to 6, means each of
    // 1 to 6 was drawn.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [value, count] : counts) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 6);
        EXPECT_EQ(value, std::floor(value));
        EXPECT_NEAR(count, 1000, 150) << value;
    }
}

TEST(RandomNumber, EdgeValuesOfN) {
    struct Case {
        const char* n;
        double low;
        double high;
    };
    // An n below 1 or unreadable gives only 1. A fractional 2.5 gives draws from 1 to 3, a
    // negative -3 gives whole numbers from -2 to 1, and 1e300 still gives whole numbers in range.
    const Case cases[] = {
        {"1", 1, 1},   {"0", 1, 1},   {"not a number", 1, 1}, {"", 1, 1},
        {"2.5", 1, 3}, {"-3", -2, 1}, {"1e300", 1, 1e300},
    };
    for (const auto& c : cases) {
        for (uint64_t seed = 0; seed < 200; ++seed) {
            const double value = RandomNumberFromSeed(c.n, seed);
            EXPECT_GE(value, c.low) << c.n;
            EXPECT_LE(value, c.high) << c.n;
            EXPECT_EQ(value, std::floor(value)) << c.n;
        }
    }
}

TEST(RandomNumber, NIsReadWithTheLocalesSeparators) {
    // A thousand written the German way: every draw from 1 to 1000, and not all 1.
    const NumberSeparators german{",", "."};
    double highest = 0;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        // Read with the default separators, "1.000" would be 1 and every draw would be 1.
        const double value = RandomNumberFromSeed("1.000", seed, german);
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 1000);
        highest = std::max(highest, value);
    }
    EXPECT_GT(highest, 500);
}

TEST(RandomNumber, ReseedsOnEveryCall) {
    EXPECT_EQ(RandomNumber("1", {}), 1);
    // Calls in quick succession must not repeat one draw: 50 draws from a million
    // that were all the same would mean the seed did not change.
    const double first = RandomNumber("1000000", {});
    bool differs = false;
    // The loop stops at the first draw that differs from the first one.
    for (int i = 0; i < 50 && !differs; ++i)
        differs = RandomNumber("1000000", {}) != first;
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace lumivex
