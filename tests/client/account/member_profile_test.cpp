/*
 * Tests ReadMemberProfile against the practice client. It opens the look-up window through the
 * toolbar menu, sends the name, and then reads either the profile window's text or, when the
 * client answers with a message box, "< No Profile >". The result carries a value and timed_out().
 * Each path must close the look-up window it opened, and it must also close the profile window
 * unless a message box came. The fixture's helpers wait for close records, set profiles through
 * client commands, and find documents under the main window's MDI client.
 */
#include "client/account/member_profile.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>

#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using test_support::kAtOnce;
using test_support::kGiveUpMargin;
using test_support::kLaterWaitLimit;
using test_support::kLongLimit;
using test_support::kShortLimit;
using test_support::PracticeClientTest;
using test_support::Stopwatch;
using test_support::TranscriptRecord;

class MemberProfile : public PracticeClientTest {
  protected:
    void SetUp() override {
        PracticeClientTest::SetUp();
        client().SignOn("Me");
    }
    // Waits for a close record with exactly this caption; false means none arrived in the wait.
    static bool ClosedRecord(const std::string& caption) {
        return client()
            .WaitForRecord([&](const TranscriptRecord& record) {
                return record.event == "closed" && record.Field("caption") == caption;
            })
            .has_value();
    }
    // Finds the main window's MDI client area, then a child of the class named in the code with
    // the given caption.
    static HWND Document(const char* caption) {
        HWND mdi = ::FindWindowExA(static_cast<HWND>(client().MainWindow()), nullptr, "MDIClient",
                                   nullptr);
        return ::FindWindowExA(mdi, nullptr, "AOL Child", caption);
    }
    // Sets the client's profile for a name through a command of the given kind; true only when the
    // command returns 1.
    static bool SetProfile(const char* kind, const std::string& name, const std::string& text) {
        return client().Command({kind, name, text}) == 1;
    }
};

TEST_F(MemberProfile, ProfileTextOrNoProfileAndNothingLeftOpen) {
    const struct {
        std::string name;
        std::string profile;
        bool message_box;
    } cases[] = {
        {"Bob", "Hobbies: chess, caf\xE9s", false},
        {"Quiet One", "", false},
        {"Nobody Here", "< No Profile >", true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        // Both profiles are set in every case, so "Nobody Here" is the only name without one and
        // is answered with the message box.
        ASSERT_TRUE(SetProfile("profile", "Bob", "Hobbies: chess, caf\xE9s"));
        ASSERT_TRUE(SetProfile("profile", "Quiet One", ""));  // a view still empty
        const auto profile = ReadMemberProfile(c.name);
        EXPECT_FALSE(profile.timed_out()) << c.name;
        EXPECT_EQ(profile.value, c.profile);
        ASSERT_TRUE(client().Settle());
        const auto lookups = client().Records("profile_lookup");
        // Exactly one look-up is sent, carrying the requested name, so a retry would show here.
        ASSERT_EQ(lookups.size(), 1u) << c.name;
        EXPECT_EQ(lookups[0].Field("name"), c.name);
        EXPECT_TRUE(ClosedRecord("Get a Member's Profile")) << c.name;
        if (c.message_box) {
            const auto answered = client().Records("message_box_answered");
            ASSERT_EQ(answered.size(), 1u);
            EXPECT_EQ(answered[0].Field("button"), "OK");
        } else {
            EXPECT_TRUE(ClosedRecord("Member Profile")) << c.name;
        }
        // The menu's click and keys are posted, the look-up icon and the box's Space are
        // sent, the closes posted.
        std::vector<std::string> expected = {"toolbar_icon posted", "menu_key Up posted",
                                             "menu_key Up posted", "menu_key Enter posted",
                                             "profile_lookup sent"};
        // The expected arrivals differ only in the middle: a message-box answer in place of
        // closing the profile, followed in both cases by the look-up window's close.
        if (c.message_box) {
            expected.push_back("message_box_answered sent");
        } else {
            expected.push_back("closed posted");  // the profile
        }
        expected.push_back("closed posted");  // the look-up window
        EXPECT_EQ(client().Arrivals({"toolbar_icon", "menu_key", "profile_lookup",
                                     "message_box_answered", "closed"}),
                  expected)
            << c.name;
    }
}

// When the client shows both the message box and the profile window, the box decides: the value is
// "< No Profile >" and the profile window is left open.
TEST_F(MemberProfile, MessageBoxWinsWhenTheProfileWindowCameToo) {
    ASSERT_TRUE(SetProfile("profile-and-box", "Bob", "Hobbies: chess"));
    const auto profile = ReadMemberProfile("Bob");
    EXPECT_FALSE(profile.timed_out());
    EXPECT_EQ(profile.value, "< No Profile >");
    ASSERT_TRUE(client().Settle());
    EXPECT_EQ(client().Records("message_box_answered").size(), 1u);
    EXPECT_TRUE(ClosedRecord("Get a Member's Profile"));
    EXPECT_NE(Document("Member Profile"), nullptr);  // stays open
    for (const auto& record : client().Records("closed"))
        EXPECT_NE(record.Field("caption"), "Member Profile");
}

TEST_F(MemberProfile, EachWaitTimesOutWithinTheLimit) {
    // "profile-lookup" keeps the look-up window from opening, and "profile-answer" keeps the
    // answer from opening; the later step gets the longer kLaterWaitLimit.
    for (const char* action : {"profile-lookup", "profile-answer"}) {
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        ASSERT_TRUE(client().NeverOpen(action));
        const WaitLimit limit =
            std::string(action) == "profile-answer" ? kLaterWaitLimit : kShortLimit;
        const Stopwatch stopwatch;
        const auto profile = ReadMemberProfile("Bob", limit);
        EXPECT_LT(stopwatch.Elapsed(), limit.duration + kGiveUpMargin) << action;
        EXPECT_TRUE(profile.timed_out()) << action;
        // A timed-out read leaves the value empty.
        EXPECT_EQ(profile.value, "");
        ASSERT_TRUE(client().Settle());
        // Only when the look-up window opened is a look-up sent and that window closed again.
        if (std::string(action) == "profile-answer") {
            EXPECT_EQ(client().Records("profile_lookup").size(), 1u);
            EXPECT_TRUE(ClosedRecord("Get a Member's Profile"));  // what it opened
        }
    }
}

// Without a client, the read times out at once instead of waiting out kLongLimit.
TEST(MemberProfileWithoutClient, TimesOutAtOnce) {
    const Stopwatch stopwatch;
    const auto profile = ReadMemberProfile("Bob", kLongLimit);
    EXPECT_LT(stopwatch.Elapsed(), kAtOnce);
    EXPECT_TRUE(profile.timed_out());
    EXPECT_EQ(profile.value, "");
}

}  // namespace
}  // namespace lumivex
