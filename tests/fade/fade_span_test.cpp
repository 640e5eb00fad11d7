#include "fade/fade_span.h"

#include <gtest/gtest.h>

#include <random>

#include "util/rounding.h"

namespace lumivex {
namespace {

TEST(SplitPassByPass, DealsCharactersLikeCards) {
    struct Case {
        std::size_t length, pieces;
        std::vector<std::size_t> lengths;
    };
    const Case cases[] = {
        {0, 3, {1, 0, 0}},     {1, 3, {1, 0, 0}},   {4, 3, {2, 1, 1}},
        {5, 3, {2, 2, 1}},     {7, 3, {3, 2, 2}},   {6, 4, {2, 2, 1, 1}},
        {3, 4, {1, 1, 1, 0}},  {10, 9, {2, 1, 1, 1, 1, 1, 1, 1, 1}},
        {2, 4, {1, 1, 0, 0}},  {1, 1, {1}},         {0, 1, {1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitPassByPass(c.length, c.pieces), c.lengths) << c.length << "/" << c.pieces;
    }
}

TEST(FadeSpan, EmptyPieceAddsNothingAndLeavesCounter) {
    WavyCounter counter;
    EXPECT_EQ(FadeSpan("", {0, 0, 0}, {255, 255, 255}, true, counter), "");
    EXPECT_EQ(counter.value(), 0);
}

TEST(FadeSpan, LastCharacterCarriesTheEndColourAndHalvesGoEven) {
    WavyCounter counter;
    // 0 to 255 over two characters: 127.5 rounds to the even 128.
    EXPECT_EQ(FadeSpan("ab", {0, 0, 0}, {255, 255, 255}, false, counter),
              "<Font Color=#808080>a<Font Color=#FFFFFF>b");
    EXPECT_EQ(FadeSpan("x", {10, 20, 30}, {40, 50, 60}, false, counter),
              "<Font Color=#28323C>x");
}

TEST(FadeSpan, WavyTagsStandBetweenColourTagAndCharacter) {
    WavyCounter counter;
    const auto out = FadeSpan("abcde", {0, 0, 0}, {0, 0, 0}, true, counter);
    EXPECT_EQ(out,
              "<Font Color=#000000><sup>a<Font Color=#000000></sup>b"
              "<Font Color=#000000><sub>c<Font Color=#000000></sub>d"
              "<Font Color=#000000><sup>e");
    EXPECT_EQ(counter.value(), 1);
}

TEST(FadeSpan, SingleAndDoublePrecisionRoundDifferentlyNearAHalf) {
    // 0 to 29 over 14 characters: at k = 7 the exact value is 14.5. The float step
    // times 7 lands just below it (14), the double step just above it (15).
    const std::string piece(14, 'x');
    WavyCounter counter;
    const auto single = FadeSpan(piece, {0, 0, 0}, {29, 0, 0}, false, counter);
    const auto dbl = FadeSpan(piece, {0, 0, 0}, {29, 0, 0}, false, counter,
                              SpanArithmetic::kDouble);
    const std::size_t seventh = 6 * 21;
    EXPECT_EQ(single.substr(seventh, 21), "<Font Color=#0E0000>x");
    EXPECT_EQ(dbl.substr(seventh, 21), "<Font Color=#0F0000>x");
    EXPECT_EQ(single.substr(13 * 21), "<Font Color=#1D0000>x");
    EXPECT_EQ(dbl.substr(13 * 21), "<Font Color=#1D0000>x");
}

// The double-precision span written out step by step: the step, the product and the sum
// in doubles, then RoundHalfEven.
std::string ReferenceDoubleSpan(const std::string& piece, ChannelTriple from, ChannelTriple to) {
    const int starts[3] = {from.red, from.green, from.blue};
    const int ends[3] = {to.red, to.green, to.blue};
    std::string out;
    const double n = static_cast<double>(piece.size());
    for (std::size_t k = 1; k <= piece.size(); ++k) {
        int channel[3];
        for (int c = 0; c < 3; ++c) {
            const double step = (ends[c] - starts[c]) / n;
            channel[c] = static_cast<int>(RoundHalfEven(starts[c] + static_cast<double>(k) * step));
        }
        out += "<Font Color=#" + WebColorHex(channel[0], channel[1], channel[2]) + ">";
        out += piece[k - 1];
    }
    return out;
}

TEST(FadeSpan, DoublePrecisionMatchesTheStepByStepRuleOnRandomInputs) {
    std::mt19937 random(1997);
    std::uniform_int_distribution<int> channel(0, 255), length(0, 600);
    for (int round = 0; round < 2000; ++round) {
        const ChannelTriple from{static_cast<int16_t>(channel(random)),
                                 static_cast<int16_t>(channel(random)),
                                 static_cast<int16_t>(channel(random))};
        const ChannelTriple to{static_cast<int16_t>(channel(random)),
                               static_cast<int16_t>(channel(random)),
                               static_cast<int16_t>(channel(random))};
        const std::string piece(static_cast<std::size_t>(length(random)), 'x');
        WavyCounter counter;
        ASSERT_EQ(FadeSpan(piece, from, to, false, counter, SpanArithmetic::kDouble),
                  ReferenceDoubleSpan(piece, from, to))
            << "round " << round;
    }
}

TEST(FadePieces, WavyCycleRunsOnAcrossPieces) {
    const ChannelTriple colours[] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    const std::size_t lengths[] = {3, 3};
    const auto out = FadePieces("abcdef", lengths, colours, true);
    EXPECT_NE(out.find("</sub>d"), std::string::npos);  // the 4th tag, first of piece 2
    EXPECT_NE(out.find("<sup>e"), std::string::npos);
}

}  // namespace
}  // namespace lumivex
