/*
 * Checks that the buddy-list reader finds the messenger window the client opens. It returns the
 * caption text before the first apostrophe, or "na" when no such window exists. Each "buddy-list"
 * command returns the new window's handle as its value, which the locator must match.
 */
#include "client/im/buddy_list.h"

#include <gtest/gtest.h>

#include <string>

#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using test_support::PracticeClientTest;

class BuddyList : public PracticeClientTest {};

TEST_F(BuddyList, NameBeforeTheFirstApostropheOfTheCaption) {
    // Before any buddy-list window exists, the reader gives "na" rather than the empty string.
    EXPECT_EQ(ReadBuddyListName(), "na");  // the messenger is not running
    const struct {
        std::string caption;
        std::string name;
    } cases[] = {
        {"Some Member's Buddy List", "Some Member"},
        {"O'Neil's Buddy List", "O"},
        {"'s Buddy List", ""},
        {"Buddy List", ""},  // no apostrophe: no name
        {"Zo\xEB's Buddy List", "Zo\xEB"},
    };
    // The cut is at the first apostrophe, so "O'Neil's" yields "O". A caption with no apostrophe,
    // or one that starts with it, yields "", which is different from "na".
    for (const auto& c : cases) {
        const auto window = client().Command({"buddy-list", c.caption}).value_or(0);
        ASSERT_NE(window, 0);
        EXPECT_EQ(LocateBuddyListWindow(), reinterpret_cast<WindowHandle>(window)) << c.caption;
        EXPECT_EQ(ReadBuddyListName(), c.name) << c.caption;
    }
    // After the close, the locator gives null and the name goes back to "na".
    EXPECT_EQ(client().Command({"close-buddy-list"}), 1);
    EXPECT_EQ(LocateBuddyListWindow(), nullptr);
    EXPECT_EQ(ReadBuddyListName(), "na");
}

// The same "na" comes back when no messenger is running at all.
TEST(BuddyListWithoutMessenger, NotAvailable) {
    EXPECT_EQ(ReadBuddyListName(), "na");
}

}  // namespace
}  // namespace lumivex
