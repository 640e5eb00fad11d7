#include "client/im/instant_message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivex {
namespace {

TEST(InstantMessageText, CaptionNamesAnInstantMessageWindowWhenTheWordsStartEarly) {
    const struct {
        std::string caption;
        bool names_one;
    } cases[] = {
        {"Instant Message From: Bob", true},
        {">Instant Message From: Bob", true},
        {"  Instant Message From: Bob", true},    // two characters in front
        {"   Instant Message From: Bob", false},  // three in front
        {"Send Instant Message", false},
        {"instant message From: Bob", false},  // exact case
        {"Instant Messag", false},
        {"", false},
        // Only the first occurrence counts.
        {"abc Instant Message Instant Message", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsInstantMessageCaption(c.caption), c.names_one) << c.caption;
}

TEST(InstantMessageText, LastMessageIsBehindTheLastTabLessItsFirstAndLastCharacter) {
    const struct {
        std::string conversation;
        std::string last;
    } cases[] = {
        {"Bob:\t hello \r\nBob:\t how are you? ", "how are you?"},
        {"Bob:\t hi\tthere!", "here"},
        {"Bob:\txy", ""},  // exactly two characters behind the last TAB
        {"Bob:\tx", ""},   // one: too short, nothing read past the end
        {"Bob:\t", ""},    // none
        {"\t", ""},
        {"(hello)", "hello"},  // no TAB: the whole text less its ends
        {"ab", ""},
        {"a", ""},
        {"", ""},
        {"Bob:\t \xE9t\xE9!", "\xE9t\xE9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LastInstantMessageOf(c.conversation), c.last) << c.conversation;
}

TEST(InstantMessageText, SenderFollowsTheFirstColonAndTheCharacterBehindIt) {
    const struct {
        std::string caption;
        std::string sender;
    } cases[] = {
        {"Instant Message From: Bob", "Bob"},
        {"xy: abc", "abc"},
        {"xy:abc", "bc"},
        {"a: b: c", "b: c"},
        {"xy: ", ""},  // nothing behind the character after the colon
        {"xy:", ""},   // the colon is the last character
        {":", ""},
        {"no colon", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstantMessageSenderOf(c.caption), c.sender) << c.caption;
}

TEST(InstantMessageText, BuddyListNameIsTheCaptionBeforeItsFirstApostrophe) {
    const struct {
        std::string caption;
        std::string name;
    } cases[] = {
        {"Some Member's Buddy List", "Some Member"},
        {"O'Neil's Buddy List", "O"},
        {"'s Buddy List", ""},  // the apostrophe first
        {"Buddy List", ""},     // none: the caption names nobody
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuddyListNameOf(c.caption), c.name) << c.caption;
}

TEST(InstantMessageText, SwitchRecipients) {
    EXPECT_EQ(kInstantMessagesOnRecipient, "$IM_ON");
    EXPECT_EQ(kInstantMessagesOffRecipient, "$IM_OFF");
    EXPECT_EQ(InstantMessagesSwitchRecipientFor(false, "abc"), "$IM_OFF, abc");
    EXPECT_EQ(InstantMessagesSwitchRecipientFor(true, "Some Member"), "$IM_ON, Some Member");
    EXPECT_EQ(InstantMessagesSwitchRecipientFor(true, ""), "$IM_ON, ");
}

}  // namespace
}  // namespace lumivex
