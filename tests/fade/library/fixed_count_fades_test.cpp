#include "fade/library/fixed_count_fades.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tag_digits.h"

namespace lumivex {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace testing_support;

// Ten distinct greys 11, 22, ... 110 (hex 0B, 16, ...), so every digit names its colour.
ColorValue Grey(int n) {
    return ComposeColor(11 * n, 11 * n, 11 * n);
}
std::string GreyDigits(int n) {
    return WebColorHex(11 * n, 11 * n, 11 * n);
}

using Fade = std::function<FadedText(std::string_view, bool)>;

const Fade kTwo = [](std::string_view t, bool w) { return FadeTwoColors(Grey(1), Grey(2), t, w); };
const Fade kThree = [](std::string_view t, bool w) {
    return FadeThreeColors(Grey(1), Grey(2), Grey(3), t, w);
};
const Fade kFive = [](std::string_view t, bool w) {
    return FadeFiveColors(Grey(1), Grey(2), Grey(3), Grey(4), Grey(5), t, w);
};
const Fade kTen = [](std::string_view t, bool w) {
    return FadeTenColors(Grey(1), Grey(2), Grey(3), Grey(4), Grey(5), Grey(6), Grey(7), Grey(8),
                         Grey(9), Grey(10), t, w);
};

TEST(FixedCountFades, WorkedExamples) {
    EXPECT_THAT(TagDigits(FadeTwoColors(kBlack, kWhite, "abc", false)),
                ElementsAre("555555", "AAAAAA", "FFFFFF"));
    // Halves: 2 and 3 characters.
    EXPECT_THAT(TagDigits(FadeThreeColors(kRed, kGreen, kBlue, "abcde", false)),
                ElementsAre("808000", "00FF00", "00AA55", "0055AA", "0000FF"));
    // One character: the first half is empty, the character carries colour 3.
    EXPECT_EQ(FadeThreeColors(kRed, kGreen, kBlue, "x", false), "<Font Color=#0000FF>x");
}

TEST(FixedCountFades, PiecesEndInTheirColours) {
    // The last character of every piece carries exactly the piece's end colour, so the
    // greys at those characters show the split.
    struct Case {
        const Fade* fade;
        std::string text;
        std::vector<int> greys_at;  // per character: the grey it ends on, 0 inside a piece
    };
    const Case cases[] = {
        // Five colours over six: pieces 2, 2, 1, 1.
        {&kFive, "abcdef", {0, 2, 0, 3, 4, 5}},
        // Over three: 1, 1, 1, 0, so colour 5 never shows.
        {&kFive, "abc", {2, 3, 4}},
        // Ten over ten: 2, 1, 1, ... ; over nine every character ends its piece.
        {&kTen, "abcdefghij", {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {&kTen, "abcdefghi", {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // Three over seven: halves 4 and 3; over nine: 4 and 5.
        {&kThree, "abcdefg", {0, 0, 0, 2, 0, 0, 3}},
        {&kThree, "abcdefghi", {0, 0, 0, 2, 0, 0, 0, 0, 3}},
        {&kTwo, "abcd", {0, 0, 0, 2}},
    };
    for (const auto& c : cases) {
        const auto digits = TagDigits((*c.fade)(c.text, false));
        ASSERT_EQ(digits.size(), c.text.size()) << c.text;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (c.greys_at[i] != 0) {
                EXPECT_EQ(digits[i], GreyDigits(c.greys_at[i])) << c.text << " at " << i;
            }
        }
    }
}

TEST(FixedCountFades, EmptyTextGivesEmptyText) {
    for (const Fade* fade : {&kTwo, &kThree, &kFive, &kTen}) {
        EXPECT_EQ((*fade)("", false), "");
        EXPECT_EQ((*fade)("", true), "");
    }
}

TEST(FixedCountFades, OneWavyCycleRunsThroughAllPieces) {
    const std::vector<std::string> cycle = {"<sup>",  "</sup>", "<sub>",  "</sub>", "<sup>",
                                            "</sup>", "<sub>",  "</sub>", "<sup>",  "</sup>"};
    for (const Fade* fade : {&kTwo, &kThree, &kFive, &kTen}) {
        const auto line = (*fade)("abcdefghij", true);
        std::vector<std::string> tags;
        const std::string_view opening = "<Font Color=#XXXXXX>";
        for (auto at = line.find("<Font"); at != std::string::npos;
             at = line.find("<Font", at + 1)) {
            const auto start = at + opening.size();
            tags.push_back(line.substr(start, line.find('>', start) - start + 1));
        }
        EXPECT_THAT(tags, ElementsAreArray(cycle)) << line;
    }
}

TEST(FixedCountFades, TwoColoursKeepDoublePrecision) {
    // 0 to 29 over 14 characters: at k = 7 the exact value is 14.5. The double step times
    // 7 lands just above it (15); the single-precision members land just below (14).
    const std::string text(14, 'x');
    const auto digits = TagDigits(FadeTwoChannels(0, 0, 0, 29, 0, 0, text, false));
    EXPECT_EQ(digits[6], "0F0000");
    EXPECT_EQ(digits[13], "1D0000");
}

TEST(FixedCountFades, ChannelLayerTakesRedGreenBlueInOrder) {
    EXPECT_EQ(FadeThreeChannels(0, 0, 0, 1, 2, 3, 4, 5, 6, "ab", false),
              "<Font Color=#010203>a<Font Color=#040506>b");
    EXPECT_EQ(FadeFiveChannels(0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "abcd", false),
              "<Font Color=#010203>a<Font Color=#040506>b<Font Color=#070809>c"
              "<Font Color=#0A0B0C>d");
}

TEST(FixedCountFades, SystemColourReferenceFadesFromItsChannels) {
    // A reference to system colour 5 reads as red 5, green 0, blue 128.
    const auto reference = static_cast<ColorValue>(0x80000005u);
    EXPECT_EQ(FadeTwoColors(kBlack, reference, "a", false), "<Font Color=#050080>a");
}

}  // namespace
}  // namespace lumivex
