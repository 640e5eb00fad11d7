#include "client/mail/mail_preferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using test_support::PracticeClientTest;
using test_support::TranscriptRecord;

constexpr WaitLimit kShortLimit{milliseconds(300)};
// What a timed-out call may take beyond its limit (its last look and the closes, on a
// loaded machine), far below the default limit of 30 seconds.
constexpr milliseconds kSlack{2000};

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
        const auto start = steady_clock::now();
        EXPECT_EQ(SetMailPreferences(), Completion::kCompleted);
        // The dialog came at the first press, and the second still passed.
        EXPECT_GE(steady_clock::now() - start, milliseconds(950));
        EXPECT_EQ(client().Records("mail_icon").size(), 1u);
        EXPECT_EQ(ChecksSet(), (std::vector<std::string>{"1:0", "2:-1", "6:0"}));
        const auto confirmed = client().Records("mail_preferences");
        ASSERT_EQ(confirmed.size(), 1u);
        EXPECT_EQ(confirmed[0].Field("states"), c.after);
        EXPECT_TRUE(PreferencesClosed());
    }
}

TEST_F(MailPreferences, MailIconPressedOnceASecondUntilTheDialogShows) {
    ASSERT_TRUE(client().DelayOpen("mail-preferences", milliseconds(1500)));
    EXPECT_EQ(SetMailPreferences(), Completion::kCompleted);
    EXPECT_GE(client().Records("mail_icon").size(), 2u);
    EXPECT_EQ(client().Records("mail_preferences").size(), 1u);
}

TEST_F(MailPreferences, EachWaitTimesOutWithinTheLimit) {
    for (const char* action : {"preferences", "mail-preferences"}) {
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        ASSERT_TRUE(client().NeverOpen(action));
        const auto start = steady_clock::now();
        EXPECT_EQ(SetMailPreferences(kShortLimit), Completion::kTimedOut) << action;
        EXPECT_LT(steady_clock::now() - start, kShortLimit.duration + kSlack) << action;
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
    const auto start = steady_clock::now();
    EXPECT_EQ(SetMailPreferences(kShortLimit), Completion::kTimedOut);
    EXPECT_LT(steady_clock::now() - start, kShortLimit.duration + kSlack);
}

}  // namespace
}  // namespace lumivex
