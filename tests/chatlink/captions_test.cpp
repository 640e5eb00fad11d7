#include "chatlink/captions.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using test_support::PracticeClientTest;

TEST(NameFromWelcomeCaption, CutsBetweenTheGreetingAndTheFirstBang) {
    struct Case {
        std::string caption, name;
    };
    const Case cases[] = {
        {"Welcome, Some Member!", "Some Member"},
        {"Welcome, !", ""},
        {"Welcome, Bob!!", "Bob"},
        {"Welcome, Bo!b!", "Bo"},
        {"Welcome, NoBang", "NoBang"},  // no "!": all the rest
        {"Welcome, ", ""},
        {"welcome, bob!", ""},          // the greeting is compared exactly
        {"Hi. Welcome, Bob!", ""},      // and only at the start
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameFromWelcomeCaption(c.caption), c.name) << c.caption;
    }
}

class Captions : public PracticeClientTest {};

TEST_F(Captions, ReadWindowCaptionGivesTheWholeCaption) {
    const WindowHandle window = client().OpenWindow("Caption \xE9\xB2 here", {});
    EXPECT_EQ(ReadWindowCaption(window), "Caption \xE9\xB2 here");
    EXPECT_EQ(ReadWindowCaption(client().OpenWindow("", {})), "");
    EXPECT_EQ(ReadWindowCaption(nullptr), "");
}

// A client that has stopped answering still shows its captions: they are read without
// asking its windows, so the read comes back while the client hangs.
TEST_F(Captions, ReadWhileTheClientDoesNotAnswer) {
    const WindowHandle welcome = client().SignOn("Steady Hand");
    constexpr auto kHang = test_support::kAtOnce + std::chrono::seconds(5);
    ASSERT_TRUE(client().Hang(kHang));
    const test_support::Stopwatch stopwatch;
    EXPECT_EQ(ReadWindowCaption(welcome), "Welcome, Steady Hand!");
    EXPECT_EQ(ReadSignedOnName(), "Steady Hand");
    EXPECT_LT(stopwatch.Elapsed(), test_support::kAtOnce);
    // The next test starts with a client that answers.
    DWORD_PTR answer = 0;
    EXPECT_NE(::SendMessageTimeoutA(client().MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, 60000,
                                    &answer),
              0);
}

TEST_F(Captions, SignedOnNameFoundBehindOtherWindows) {
    client().OpenRoom("Town Square", {});
    client().OpenWindow("welcome, lower case!", {});
    client().OpenWindow("Hi. Welcome, Impostor!", {});
    client().OpenWindow("Welcome, Some Member!", {});
    EXPECT_EQ(ReadSignedOnName(), "Some Member");
}

TEST_F(Captions, NamesFromTheWelcomeWindow) {
    struct Case {
        std::string caption, name;
    };
    const Case cases[] = {{"Welcome, !", ""}, {"Welcome, Caps NAME!", "Caps NAME"},
                          {"Welcome, NoBang", "NoBang"}};
    for (const auto& c : cases) {
        client().Reset();
        client().OpenWindow(c.caption, {});
        EXPECT_EQ(ReadSignedOnName(), c.name) << c.caption;
    }
}

TEST_F(Captions, NoWelcomeWindowGivesEmptyName) {
    client().OpenRoom("Town Square", {});
    EXPECT_EQ(ReadSignedOnName(), "");
    client().SignOn("Some Member");
    EXPECT_EQ(ReadSignedOnName(), "Some Member");
    client().SignOff();
    EXPECT_EQ(ReadSignedOnName(), "");
}

TEST(CaptionsWithoutClient, EmptyName) { EXPECT_EQ(ReadSignedOnName(), ""); }

}  // namespace
}  // namespace lumivex
