#include "client/account/mail_preferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using std::chrono::milliseconds;
using test_support::kAtOnce;
using test_support::kGiveUpMargin;
using test_support::kLaterWaitLimit;
using test_support::kLongLimit;
using test_support::kShortLimit;
using test_support::PracticeClientTest;
using test_support::Stopwatch;
using test_support::TranscriptRecord;

class MailPreferences : public PracticeClientTest {
  protected:
    void SetUp() override {
        PracticeClientTest::SetUp();
        client().SignOn("Me");
    }
    static bool PreferencesClosed() {
        return client()
            .WaitForRecord([](const TranscriptRecord& record) {
                return record.event == "closed" && record.Field("caption") == "Preferences";
            })
            .has_value();
    }
    // The check-box messages in order, as "box:state".
    static std::vector<std::string> ChecksSet() {
        std::vector<std::string> checks;
        for (const auto& record : client().Records("check_set"))
            checks.push_back(record.Field("box") + ":" + record.Field("state"));
        return checks;
    }
};

TEST_F(MailPreferences, ClearsOneSetsTwoClearsSixAndConfirms) {
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {"101101", "011100"}, {"010000", "010000"},  // already so: set again all the same
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        ASSERT_EQ(client().Command({"mail-preferences", c.before}), 1);
        EXPECT_EQ(SetMailPreferences(), ActOutcome::kDone);
        ASSERT_TRUE(client().Settle());
        EXPECT_EQ(client().Records("mail_icon").size(), 1u);
        EXPECT_EQ(ChecksSet(), (std::vector<std::string>{"1:0", "2:-1", "6:0"}));
        const auto confirmed = client().Records("mail_preferences");
        ASSERT_EQ(confirmed.size(), 1u);
        EXPECT_EQ(confirmed[0].Field("states"), c.after);
        EXPECT_TRUE(PreferencesClosed());
        // The menu's click and keys and the closes are posted; the presses of the
        // preferences and the check boxes' states are sent. (The dialog closes itself
        // after its confirm icon, with a close of its own.)
        EXPECT_EQ(client().Arrivals({"toolbar_icon", "menu_key", "mail_icon", "check_set",
                                     "mail_preferences", "closed"}),
                  (std::vector<std::string>{
                      "toolbar_icon posted", "menu_key Down posted", "menu_key Down posted",
                      "menu_key Down posted", "menu_key Enter posted", "mail_icon sent",
                      "check_set sent", "check_set sent", "check_set sent", "mail_preferences sent",
                      "closed posted", "closed posted"}));
    }
}

// The user's windows and a slow client: the mail icon and the dialog's OK are pressed
// once each, only the windows this call opened are worked and closed, and a confirm the
// client took without answering is unknown, never "no preference changed".
TEST_F(MailPreferences, OnAUsersDesktopEachPressIsMadeOnceInItsOwnWindows) {
    const auto old_bound = SendBound();
    const struct {
        std::string title;
        std::function<void()> arrange;  // signed on
        milliseconds limit;
        ActOutcome outcome;
        bool late;  // the confirm is written after the operation has given up
    } cases[] = {
        {"a dialog that opens a while after the press",
         [] { ASSERT_TRUE(client().DelayOpen("mail-preferences", milliseconds(2500))); },
         milliseconds(15000), ActOutcome::kDone, false},
        {"the user's own Preferences window, ours opening late",
         [] {
             ASSERT_NE(client().OpenWindow("Preferences", {{"_AOL_Static", "General"},
                                                           {"_AOL_Static", "Mail"},
                                                           {"_AOL_Static", "Font"},
                                                           {"_AOL_Static", "Marketing"},
                                                           {"_AOL_Icon", "General"},
                                                           {"_AOL_Icon", "Toolbar"},
                                                           {"_AOL_Icon", "Mail"}}),
                       nullptr);
             ASSERT_TRUE(client().DelayOpen("preferences", milliseconds(600)));
         },
         milliseconds(15000), ActOutcome::kDone, false},
        {"a client busy with OK past the limit",
         [] {
             SetSendBound(milliseconds(500));
             ASSERT_TRUE(client().SlowPress("confirm-icon", milliseconds(4000)));
         },
         milliseconds(3000), ActOutcome::kUnknown, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        c.arrange();
        EXPECT_EQ(SetMailPreferences(WaitLimit{c.limit}), c.outcome);
        SetSendBound(old_bound);
        if (c.late) {
            EXPECT_TRUE(client().WaitForRecord(
                [](const TranscriptRecord& r) { return r.event == "mail_preferences"; },
                milliseconds(10000)));
        }
        ASSERT_TRUE(PreferencesClosed());
        ASSERT_TRUE(client().Settle());
        EXPECT_EQ(client().Records("mail_icon").size(), 1u);
        EXPECT_EQ(client().Records("mail_preferences").size(), 1u);
        // One Preferences window closed: ours; the user's is still open.
        std::size_t closed = 0;
        for (const auto& record : client().Records("closed"))
            closed += record.Field("caption") == "Preferences" ? 1 : 0;
        EXPECT_EQ(closed, 1u);
    }
}

// A busy client shows a window before it has made all its controls: the operation waits
// for the controls it presses instead of pressing nothing until its limit.
TEST_F(MailPreferences, WindowsShownBeforeTheirControlsAreWaitedFor) {
    for (const char* action : {"preferences", "mail-preferences"}) {
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        ASSERT_EQ(client().Command({"build-late", action, "1500"}), 1);
        EXPECT_EQ(SetMailPreferences(WaitLimit{std::chrono::seconds(15)}), ActOutcome::kDone)
            << action;
        ASSERT_TRUE(client().Settle());
        EXPECT_EQ(client().Records("mail_icon").size(), 1u) << action;
        EXPECT_EQ(ChecksSet(), (std::vector<std::string>{"1:0", "2:-1", "6:0"})) << action;
        EXPECT_EQ(client().Records("mail_preferences").size(), 1u) << action;
    }
}

TEST_F(MailPreferences, EachWaitTimesOutWithinTheLimit) {
    for (const char* action : {"preferences", "mail-preferences"}) {
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        ASSERT_TRUE(client().NeverOpen(action));
        const WaitLimit limit =
            std::string(action) == "mail-preferences" ? kLaterWaitLimit : kShortLimit;
        const Stopwatch stopwatch;
        EXPECT_EQ(SetMailPreferences(limit), ActOutcome::kNoAnswer) << action;
        EXPECT_LT(stopwatch.Elapsed(), limit.duration + kGiveUpMargin) << action;
        ASSERT_TRUE(client().Settle());
        EXPECT_TRUE(client().Records("check_set").empty());
        if (std::string(action) == "mail-preferences") {
            EXPECT_GE(client().Records("mail_icon").size(), 1u);
            EXPECT_TRUE(PreferencesClosed());  // what it opened
        }
    }
}

TEST_F(MailPreferences, PreferencesWithoutAllFourLabelsAreNotTaken) {
    // A "Preferences" window without "Marketing" is there first; the client's own comes
    // later, first in child order.
    ASSERT_TRUE(client().DelayOpen("preferences", milliseconds(400)));
    client().OpenWindow("Preferences", {{"_AOL_Static", "General"},
                                        {"_AOL_Static", "Mail"},
                                        {"_AOL_Static", "Font"},
                                        {"_AOL_Icon", "General"},
                                        {"_AOL_Icon", "Toolbar"},
                                        {"_AOL_Icon", "Mail"}});
    EXPECT_EQ(SetMailPreferences(WaitLimit{milliseconds(15000)}), ActOutcome::kDone);
    ASSERT_TRUE(client().Settle());
    EXPECT_EQ(client().Records("mail_icon").size(), 1u);
    EXPECT_EQ(client().Records("mail_preferences").size(), 1u);
}

TEST(MailPreferencesWithoutClient, TimesOutAtOnce) {
    const Stopwatch stopwatch;
    EXPECT_EQ(SetMailPreferences(kLongLimit), ActOutcome::kNoAnswer);
    EXPECT_LT(stopwatch.Elapsed(), kAtOnce);
}

}  // namespace
}  // namespace lumivex
