#include "fade/library/two_tone_fades.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

std::string At(std::string_view color, std::string_view character, std::string_view opening = "",
               std::string_view closing = "") {
    return "<FONT COLOR=\"" + std::string(color) + "\">" + std::string(opening) +
           std::string(character) + std::string(closing);
}

const std::string kRow7Header =
    "</u></i></b><font face=\"arial narrow\" font color=#ff0033><font color=#";

TEST(TwoToneFades, EveryRowsPatternOverOneGroup) {
    struct Case {
        int row;
        std::string expected;
        LineDelivery delivery;
    };
    const Case cases[] = {
        {1, At("#00F", "a") + At("#0000FF", "b") + At("#F0000", "c") + At("#0000FF", "d"),
         LineDelivery::kChatLine},
        {2, At("#FF0000", "a") + At("#006400", "b") + At("#FF0000", "c") + At("#006400", "d"),
         LineDelivery::kChatLine},
        {3, At("#FF0000", "a") + At("#0000FF", "b") + At("#FF0000", "c") + At("#0000FF", "d"),
         LineDelivery::kChatLine},
        {4,
         At("#FF0000", "a", "<sup>", "</sup>") + At("#0000FF", "b") +
             At("#FF0000", "c", "<sub>", "</sub>") + At("#0000FF", "d"),
         LineDelivery::kNone},
        {5,
         At("#FF0000", "a", "<sup>", "</sup>") + At("#006400", "b") +
             At("#FF0000", "c", "<sub>", "</sub>") + At("#006400", "d"),
         LineDelivery::kNone},
        // The "<s><i>" opened before "a" stays open.
        {6,
         At("#0F", "a", "<sup><s><i>", "</sup>") + At("#0000FF", "b") +
             At("#F0", "c", "<sub>", "</sub>") + At("#0000FF", "d"),
         LineDelivery::kBoldChatLine},
        {7,
         kRow7Header + "ff0033>" + At("#0F", "a", "<sup>", "</sup>") + At("#0000FF", "b") +
             At("#F0", "c", "<sub>", "</sub>") + At("#0000FF", "d"),
         LineDelivery::kChatLine},
    };
    for (const auto& c : cases) {
        const auto line = BuildTwoToneFade(c.row, "abcd");
        ASSERT_TRUE(line) << c.row;
        EXPECT_EQ(line->markup, c.expected) << "row " << c.row;
        EXPECT_EQ(line->delivery, c.delivery) << "row " << c.row;
    }
}

TEST(TwoToneFades, LastGroupIsWrittenWholeWithEmptyPositions) {
    const auto line = BuildTwoToneFade(3, "abcdef");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->markup, At("#FF0000", "a") + At("#0000FF", "b") + At("#FF0000", "c") +
                                At("#0000FF", "d") + At("#FF0000", "e") + At("#0000FF", "f") +
                                At("#FF0000", "") + At("#0000FF", ""));
    const auto raised = BuildTwoToneFade(4, "a");
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->markup, At("#FF0000", "a", "<sup>", "</sup>") + At("#0000FF", "") +
                                  At("#FF0000", "", "<sub>", "</sub>") + At("#0000FF", ""));
}

TEST(TwoToneFades, EmptyText) {
    for (const int row : {1, 2, 3, 4, 5, 6}) {
        const auto line = BuildTwoToneFade(row, "");
        ASSERT_TRUE(line);
        EXPECT_EQ(line->markup, "") << row;
    }
    EXPECT_EQ(BuildTwoToneFade(7, "")->markup, kRow7Header + "ff0033>");  // the header alone
}

TEST(TwoToneFades, HeaderDigitsAreTheCallersChoiceOfSixHexDigits) {
    EXPECT_EQ(BuildTwoToneFade(7, "", "00FF00")->markup, kRow7Header + "00FF00>");
    for (const char* bad : {"", "12345", "1234567", "00FF0G", "0000>0"}) {
        EXPECT_FALSE(BuildTwoToneFade(7, "abc", bad)) << bad;
    }
    for (const int row : {0, 8, -3}) {
        EXPECT_FALSE(BuildTwoToneFade(row, "abc")) << row;
    }
}

TEST(WavyText, GroupsOfFourRiseAndFall) {
    struct Case {
        const char* text;
        const char* waved;
    };
    const Case cases[] = {
        {"", ""},
        {"a", "<sup>a</sup><sub></sub>"},
        {"abcd", "<sup>a</sup>b<sub>c</sub>d"},
        {"abcde", "<sup>a</sup>b<sub>c</sub>d<sup>e</sup><sub></sub>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildWavyText(c.text), c.waved) << c.text;
    }
    EXPECT_EQ(kWavyTextPostedLine,
              "</u></i></b><font face=\"arial narrow\" font color=#ff0033>(p$)");
}

}  // namespace
}  // namespace lumivex
