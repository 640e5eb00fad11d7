#include "fade/library/preset_fades.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "tag_digits.h"

namespace lumivex {
namespace {

using ::testing::ElementsAre;
using testing_support::TagDigits;

std::vector<std::string> DigitsOf(int row, std::string_view text) {
    const auto line = BuildPresetFade(row, text);
    return line ? TagDigits(line->markup, PresetRowAt(row)->opening) : std::vector<std::string>{};
}

TEST(PresetFades, WorkedExamples) {
    const auto row3 = BuildPresetFade(3, "ab");
    ASSERT_TRUE(row3);
    EXPECT_EQ(row3->markup, "<Font Color=#008000>a<Font Color=#00FF00>b");  // 127.5 -> 128
    EXPECT_EQ(row3->delivery, LineDelivery::kChatLine);

    // 127.5, 255, 382.5 folded to 127.5, 510 folded to 0; delivered in bold.
    const auto row36 = BuildPresetFade(36, "abcd");
    ASSERT_TRUE(row36);
    EXPECT_EQ(row36->markup,
              "<Font Color=#800000>a<Font Color=#FF0000>b<Font Color=#800000>c"
              "<Font Color=#000000>d");
    EXPECT_EQ(row36->delivery, LineDelivery::kBoldChatLine);

    // 150, 300 folded to 210, 450 folded to 60.
    EXPECT_THAT(DigitsOf(41, "abc"), ElementsAre("000069", "00002D", "0000C3"));
}

TEST(PresetFades, HalvesRoundEvenAndQIsRoundedOnItsOwn) {
    // Row 1 over 102 characters: P = 2.5 gives q = round(252.5) = 252, not 255 - 2 = 253.
    EXPECT_EQ(DigitsOf(1, std::string(102, 'x')).front(), "FCFFFF");
    // L = 50, k = 25: 25 * (255 / 50) lands a hair below 127.5, so p = 127 and q = 128.
    const std::string fifty(50, 'x');
    EXPECT_EQ(DigitsOf(3, fifty)[24], "007F00");
    EXPECT_EQ(DigitsOf(2, fifty)[24], "008000");
}

// The runs of every row: the digits at P = 0, at P = 255 (folded rows only) and at the
// last character, as the table of presets gives them.
struct RowRun {
    int row;
    const char* start;
    const char* turn;  // "" for rows that are not folded
    const char* end;
};
constexpr RowRun kRuns[] = {
    {1, "FFFFFF", "", "00FFFF"},        {2, "00FF00", "", "000000"},
    {3, "000000", "", "00FF00"},        {4, "000000", "", "FF0000"},
    {5, "000000", "", "0000FF"},        {6, "FF0000", "", "FF00FF"},
    {7, "000000", "", "FF00FF"},        {8, "FF0000", "", "FFFF00"},
    {9, "000000", "", "FFFF00"},        {10, "0000FF", "", "FF00FF"},
    {11, "00FF00", "", "FFFF00"},       {12, "37FFFF", "", "3700FF"},
    {13, "000000", "", "DCDCDC"},       {14, "0000FF", "", "000000"},
    {15, "009BFF", "", "FF9B00"},       {16, "FF00FF", "", "0000FF"},
    {17, "FF00FF", "", "FF0000"},       {18, "FF0000", "", "00FF00"},
    {19, "FF0000", "", "0000FF"},       {20, "0000FF", "", "FF0000"},
    {21, "00FF00", "", "0000FF"},       {22, "0000FF", "", "00FF00"},
    {23, "FFFFFF", "", "FFFF00"},       {24, "FFFFFF", "", "FF00FF"},
    {25, "FF0000", "", "000000"},       {26, "0000FF", "", "FFFF00"},
    {27, "00FF00", "", "FF00FF"},       {28, "FF00FF", "", "000000"},
    {29, "FFFFFF", "", "00FF00"},       {30, "FF00FF", "", "00FF00"},
    {31, "FFFFFF", "", "FF0000"},       {32, "FFFFFF", "", "232323"},
    {33, "000000", "0000FF", "000000"}, {34, "00FF00", "000000", "00FF00"},
    {35, "00FF00", "0000FF", "00FF00"}, {36, "000000", "FF0000", "000000"},
    {37, "FF0000", "FF00FF", "FF0000"}, {38, "000000", "00FF00", "000000"},
    {39, "000000", "0000FF", "000000"}, {40, "000000", "FFFF00", "000000"},
    {41, "0000FF", "000000", "0000C3"}, {42, "FF0000", "FFFF00", "FF0000"},
    {43, "00FFFF", "00FF00", "00FFFF"}, {44, "0000FF", "000000", "0000FF"},
    {45, "37FFFF", "3700FF", "37FFFF"}, {46, "000000", "FFFFFF", "141414"},
    {47, "FF0000", "00FF00", "FF0000"}, {48, "FF0000", "0000FF", "FF0000"},
    {49, "009BFF", "FF9B00", "009BFF"}, {50, "FF0000", "000000", "FF0000"},
    {51, "FFFFFF", "FFFF00", "FFFFEB"}, {52, "FFFFFF", "FF00FF", "FFEBFF"},
    {53, "FFFFFF", "00FFFF", "EBFFFF"}, {54, "0000FF", "00FF00", "0000FF"},
    {55, "0000FF", "FF0000", "0000FF"}, {56, "FF00FF", "0000FF", "FF00FF"},
    {57, "000000", "FF00FF", "000000"}, {58, "0000FF", "FFFF00", "0000FF"},
    {59, "0000FF", "FF00FF", "0000FF"}, {60, "FFFFFF", "FF0000", "FFEBEB"},
    {61, "FFFFFF", "00FF00", "EBFFEB"}, {62, "FF00FF", "000000", "FF00FF"},
    {63, "FFFFFF", "000000", "EBEBEB"},
};

TEST(PresetFades, EveryRowRunsAsItsTableSays) {
    static_assert(std::size(kRuns) == kPresetCount);
    for (const RowRun& run : kRuns) {
        const auto row = PresetRowAt(run.row);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->folded, *run.turn != '\0') << "row " << run.row;
        EXPECT_EQ(PresetTagDigits(*row, 0), run.start) << "row " << run.row;
        if (row->folded) {
            EXPECT_EQ(PresetTagDigits(*row, 255), run.turn) << "row " << run.row;
        }
        // A line of any length ends at P = D; one character is the whole ramp at once.
        EXPECT_THAT(DigitsOf(run.row, "x"), ElementsAre(run.end)) << "row " << run.row;
        EXPECT_EQ(DigitsOf(run.row, "abcdefg").back(), run.end) << "row " << run.row;
    }
}

TEST(PresetFades, TableHoldsTheRampsAndDeliveriesOfTheSixtyThreeRows) {
    std::map<std::pair<int, bool>, int> ramps;
    std::map<LineDelivery, int> deliveries;
    for (int row = 1; row <= kPresetCount; ++row) {
        ++ramps[{PresetRowAt(row)->ramp_top, PresetRowAt(row)->folded}];
        ++deliveries[PresetRowAt(row)->delivery];
    }
    EXPECT_EQ(ramps, (std::map<std::pair<int, bool>, int>{{{255, false}, 30},
                                                          {{220, false}, 2},
                                                          {{510, true}, 23},
                                                          {{490, true}, 7},
                                                          {{450, true}, 1}}));
    EXPECT_EQ(deliveries[LineDelivery::kChatLine], 24);
    EXPECT_EQ(deliveries[LineDelivery::kBoldChatLine], 31);
    EXPECT_EQ(deliveries[LineDelivery::kChatLineKeepInput], 3);
    EXPECT_EQ(deliveries[LineDelivery::kNone], 5);
    for (const int row : {1, 2, 33, 34, 35}) {
        EXPECT_EQ(PresetRowAt(row)->delivery, LineDelivery::kNone) << row;
    }
}

TEST(PresetFades, RowsWithoutDeliveryStillBuildTheirLine) {
    const auto row33 = BuildPresetFade(33, "ab");
    ASSERT_TRUE(row33);
    EXPECT_EQ(row33->markup, "<B><U><Font Color=#0000FF>a<B><U><Font Color=#000000>b");
    EXPECT_EQ(row33->delivery, LineDelivery::kNone);
    const auto row57 = BuildPresetFade(57, "a");
    ASSERT_TRUE(row57);
    EXPECT_EQ(row57->markup, "<B><I><Font Color=#000000>a");
    EXPECT_EQ(row57->delivery, LineDelivery::kChatLineKeepInput);
}

TEST(PresetFades, RedAboveTwoFiftyFiveCountsAsFF) {
    for (const int row : {12, 45}) {
        for (const auto& digits : DigitsOf(row, "a sample line of text")) {
            EXPECT_EQ(digits.substr(0, 2), "37") << row;
            EXPECT_EQ(digits.substr(4), "FF") << row;
        }
    }
}

TEST(PresetFades, EmptyTextGivesAnEmptyLineWithTheRowsDelivery) {
    const auto line = BuildPresetFade(4, "");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->markup, "");
    EXPECT_EQ(line->delivery, LineDelivery::kBoldChatLine);
}

TEST(PresetFades, RowsOutsideTheTableBuildNothing) {
    for (const int row : {0, -1, 64, 1000}) {
        EXPECT_FALSE(BuildPresetFade(row, "abc")) << row;
        EXPECT_FALSE(PresetRowAt(row)) << row;
    }
}

// The line's loop reads each row's pattern once; PresetTagDigits applies the rule step by
// step. For every row and every length up to 200 (and a few longer), character k must carry the digits of
// P = k * (D / L), behind the row's opening, followed by the character itself.
TEST(PresetFades, EveryCharacterCarriesTheDigitsOfItsRampPosition) {
    std::vector<std::size_t> lengths;
    for (std::size_t length = 1; length <= 200; ++length) lengths.push_back(length);
    for (const std::size_t length : {255, 510, 1000, 4097}) lengths.push_back(length);
    std::string text;
    for (const std::size_t length : lengths) {
        while (text.size() < length) text += static_cast<char>(text.size() % 2 ? '<' : 'a');
        for (int row = 1; row <= kPresetCount; ++row) {
            const PresetRow preset = *PresetRowAt(row);
            const double step = preset.ramp_top / static_cast<double>(length);
            std::string expected;
            for (std::size_t k = 1; k <= length; ++k) {
                expected += std::string(preset.opening) +
                            PresetTagDigits(preset, static_cast<double>(k) * step) + ">" +
                            text[k - 1];
            }
            ASSERT_EQ(BuildPresetFade(row, text)->markup, expected)
                << "row " << row << ", " << length << " characters";
        }
    }
}

TEST(PresetFades, LongTextKeepsTheWholeRamp) {
    const std::string text(100000, 'x');
    const auto digits = DigitsOf(38, text);
    ASSERT_EQ(digits.size(), text.size());
    EXPECT_EQ(digits[49999], "00FF00");  // P = 255 at the middle of a 510 ramp
    EXPECT_EQ(digits.back(), "000000");
}

}  // namespace
}  // namespace lumivex
