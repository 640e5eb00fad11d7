#include "fade/library/many_color_fade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fade/four_color_fade.h"
#include "fade/library/complaint.h"
#include "fade/library/fixed_count_fades.h"
#include "tag_digits.h"

namespace lumivex {
namespace {

using ::testing::ElementsAre;
using namespace testing_support;

// Records every complaint while it lives, and puts the previous handler back.
class ComplaintRecorder {
  public:
    ComplaintRecorder()
        : previous_(InstallComplaintHandler(
              [this](std::string_view message) { messages.emplace_back(message); })) {}
    ~ComplaintRecorder() { InstallComplaintHandler(std::move(previous_)); }
    std::vector<std::string> messages;

  private:
    ComplaintHandler previous_;
};

TEST(FadeManyColors, WorkedExamples) {
    struct Case {
        std::vector<ColorValue> colours;
        std::string text;
        bool wavy;
        std::string expected;
    };
    const Case cases[] = {
        {{kRed}, "hi", false, "<Font Color=#FF0000>hi"},
        {{kRed}, "hi", true, "<Font Color=#FF0000>hi"},  // one colour: no wavy tags
        {{kRed}, "", false, "<Font Color=#FF0000>"},
        {{kBlack, kWhite}, "ab", false, "<Font Color=#808080>a<Font Color=#FFFFFF>b"},
        {{kBlack, kWhite}, "", true, ""},
        {{kBlack, kRed, kGreen, kBlue, kWhite}, "", false, ""},
        // Text shorter than the pieces: the last pieces are empty and add nothing.
        {{kBlack, kRed, kGreen, kBlue, kWhite},
         "ab",
         false,
         "<Font Color=#FF0000>a<Font Color=#00FF00>b"},
        // A one-character piece shows the end colour of its span.
        {{kBlack, kRed, kGreen}, "xy", false, "<Font Color=#FF0000>x<Font Color=#00FF00>y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FadeManyColors(static_cast<int>(c.colours.size()), c.colours, c.text, c.wavy),
                  c.expected)
            << c.colours.size() << " colours, \"" << c.text << "\"";
    }
}

TEST(FadeManyColors, TwoColoursRunInSinglePrecisionSteps) {
    const ColorValue colours[] = {kRed, kBlue};
    EXPECT_THAT(TagDigits(FadeManyColors(2, colours, "abcd", false)),
                ElementsAre("BF0040", "800080", "4000BF", "0000FF"));
}

TEST(FadeManyColors, WavyCycleRunsOnAcrossPieces) {
    const ColorValue two[] = {kBlack, kWhite};
    const auto line = FadeManyColors(2, two, "abcdef", true);
    EXPECT_NE(line.find("><sup>a<"), std::string::npos);
    EXPECT_NE(line.find("></sup>b<"), std::string::npos);
    EXPECT_NE(line.find("><sub>c<"), std::string::npos);
    EXPECT_NE(line.find("></sub>d<"), std::string::npos);
    EXPECT_NE(line.find("><sup>e<"), std::string::npos);
    EXPECT_NE(line.find("></sup>f"), std::string::npos);
    // Four colours, six characters: pieces of 2, 2, 2. Piece 2 starts with tag 3.
    const ColorValue four[] = {kBlack, kRed, kGreen, kBlue};
    const auto across = FadeManyColors(4, four, "abcdef", true);
    EXPECT_NE(across.find("<Font Color=#808000><sub>c"), std::string::npos) << across;
    EXPECT_NE(across.find("<Font Color=#0000FF></sup>f"), std::string::npos) << across;
}

TEST(FadeManyColors, CountBelowOneComplainsOnceAndReturnsTheText) {
    const ColorValue colours[] = {kRed, kBlue};
    for (const int count : {0, -1, -32768}) {
        ComplaintRecorder recorder;
        EXPECT_EQ(FadeManyColors(count, colours, "keep <me>", true), "keep <me>");
        EXPECT_THAT(recorder.messages,
                    ElementsAre("Error: Attempting to fade less than one color."));
    }
}

TEST(FadeManyColors, NeverReadsPastTheColoursSupplied) {
    const std::vector<ColorValue> three = {kRed, kGreen, kBlue};
    ComplaintRecorder recorder;
    // A count above the list fades over the colours there are.
    EXPECT_EQ(FadeManyColors(5, three, "abcdefg", false),
              FadeManyColors(3, three, "abcdefg", false));
    EXPECT_EQ(FadeManyColors(32767, three, "abc", true), FadeManyColors(3, three, "abc", true));
    EXPECT_TRUE(recorder.messages.empty());
    // No colours at all is fewer than one colour.
    EXPECT_EQ(FadeManyColors(2, std::span<const ColorValue>{}, "abc", false), "abc");
    EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST(FadeManyColors, AgreesWithTheFixedCountFadesForRandomInputs) {
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> channel(0, 255);
    std::uniform_int_distribution<int> length(0, 80);
    std::uniform_int_distribution<int> character(32, 255);
    auto colour = [&]() -> ColorValue {
        // Now and then a system-colour reference, which has eight hex digits.
        if (channel(random) < 8)
            return static_cast<ColorValue>(0x80000000u | channel(random) % 31);
        return ComposeColor(channel(random), channel(random), channel(random));
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<ColorValue> c(10);
        for (auto& value : c)
            value = colour();
        std::string text(static_cast<std::size_t>(length(random)), ' ');
        for (auto& ch : text)
            ch = static_cast<char>(character(random));
        const bool wavy = round % 2 == 0;
        ASSERT_EQ(FadeManyColors(4, c, text, wavy),
                  FadeFourColors(c[0], c[1], c[2], c[3], text, wavy))
            << "round " << round;
        ASSERT_EQ(FadeManyColors(5, c, text, wavy),
                  FadeFiveColors(c[0], c[1], c[2], c[3], c[4], text, wavy))
            << "round " << round;
        ASSERT_EQ(
            FadeManyColors(10, c, text, wavy),
            FadeTenColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], text, wavy))
            << "round " << round;
    }
}

TEST(FadeManyColors, TextBeyondSixteenBitCountsIsFadedWhole) {
    const std::string text(100000, 'x');
    const ColorValue colours[] = {kBlack, kRed, kWhite};
    const auto digits = TagDigits(FadeManyColors(3, colours, text, false));
    ASSERT_EQ(digits.size(), text.size());
    EXPECT_EQ(digits[49999], "FF0000");  // end of piece 1
    EXPECT_EQ(digits.back(), "FFFFFF");
}

}  // namespace
}  // namespace lumivex
