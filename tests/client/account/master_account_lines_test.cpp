/*
 * Checks the two chat lines reported for the master-account answer and the rule that decides
 * between them. The answer counts as master only when, with its line breaks removed, it equals
 * "Set Parental Controls" exactly.
 */
#include "client/account/master_account_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivex {
namespace {

// Both lines are compared byte for byte, trailing spaces included, and their sizes are pinned at
// 72 and 74, so any change in padding shows.
TEST(MasterAccountLines, TheTwoLinesByteForByte) {
    const std::string master = MasterAccountLine(true);
    const std::string not_master = MasterAccountLine(false);
    EXPECT_EQ(master,
              "<FONT COLOR=#696969 face=tahoma> \x8B\xAC\xAD\x9B This <u>is</u> a Master <><"
              "       ");
    EXPECT_EQ(not_master,
              "<FONT COLOR=#696969 face=tahoma> \x8B\xAC\xAD\x9B This is <u>not</u>Master<><"
              "         ");
    EXPECT_EQ(master.size(), 72u);
    EXPECT_EQ(not_master.size(), 74u);
}

TEST(MasterAccountLines, OnlyTheExactMasterTextIsMaster) {
    const struct {
        std::string answer;
        bool master;
    } cases[] = {
        {"Set Parental Controls", true},
        {"Set Parental Controls\r\n", true},
        {"\nSet Parental\r Controls", true},  // breaks inside a word pair go
        {"Set Parental\r\nControls", false},  // no space put in their place
        {"set parental controls", false},     // letter case counts
        {"Set Parental Controls ", false},
        {"Only the master screen name can set Parental Controls.", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMasterAnswer(c.answer), c.master) << c.answer;
    // Each CR and LF is dropped on its own, so any mix or order of them disappears without leaving
    // a space.
    EXPECT_EQ(AnswerWithoutLineBreaks("a\r\nb\n\rc\r"), "abc");
}

}  // namespace
}  // namespace lumivex
