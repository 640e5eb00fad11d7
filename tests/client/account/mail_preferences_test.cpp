#include "client/account/mail_preferences.h"

#include <gtest/gtest.h>

#include <chrono>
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
        const Stopwatch stopwatch;
        EXPECT_EQ(SetMailPreferences(), Completion::kCompleted);
        // The dialog came at the first press, and the second still passed.
        EXPECT_GE(stopwatch.Elapsed(), milliseconds(950));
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

TEST_F(MailPreferences, MailIconPressedOnceASecondUntilTheDialogShows) {
    ASSERT_TRUE(client().DelayOpen("mail-preferences", milliseconds(1500)));
    EXPECT_EQ(SetMailPreferences(), Completion::kCompleted);
    EXPECT_GE(client().Records("mail_icon").size(), 2u);
    EXPECT_EQ(client().Records("mail_preferences").size(), 1u);
}

// A client busy with the mail icon past the send bound: the icon is pressed once, the
// dialog it brings is worked once.
TEST_F(MailPreferences, ABusyMailIconIsPressedOnce) {
    const auto old_bound = SendBound();
    SetSendBound(milliseconds(500));
    ASSERT_TRUE(client().SlowPress("mail-icon", milliseconds(2500)));
    EXPECT_EQ(SetMailPreferences(WaitLimit{std::chrono::seconds(30)}), Completion::kCompleted);
    SetSendBound(old_bound);
    EXPECT_EQ(client().Records("mail_icon").size(), 1u);
    EXPECT_EQ(ChecksSet(), (std::vector<std::string>{"1:0", "2:-1", "6:0"}));
    EXPECT_EQ(client().Records("mail_preferences").size(), 1u);
}

// A busy client shows a window before it has made all its controls: the operation waits
// for the controls it presses instead of pressing nothing until its limit.
TEST_F(MailPreferences, WindowsShownBeforeTheirControlsAreWaitedFor) {
    for (const char* action : {"preferences", "mail-preferences"}) {
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        ASSERT_EQ(client().Command({"build-late", action, "1500"}), 1);
        EXPECT_EQ(SetMailPreferences(WaitLimit{std::chrono::seconds(15)}), Completion::kCompleted)
            << action;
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
        EXPECT_EQ(SetMailPreferences(limit), Completion::kTimedOut) << action;
        EXPECT_LT(stopwatch.Elapsed(), limit.duration + kGiveUpMargin) << action;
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
    EXPECT_EQ(SetMailPreferences(WaitLimit{milliseconds(15000)}), Completion::kCompleted);
    EXPECT_EQ(client().Records("mail_icon").size(), 1u);
    EXPECT_EQ(client().Records("mail_preferences").size(), 1u);
}

TEST(MailPreferencesWithoutClient, TimesOutAtOnce) {
    const Stopwatch stopwatch;
    EXPECT_EQ(SetMailPreferences(kLongLimit), Completion::kTimedOut);
    EXPECT_LT(stopwatch.Elapsed(), kAtOnce);
}

}  // namespace
}  // namespace lumivex
