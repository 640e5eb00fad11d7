#include "chatlink/captions.h"

#include <gtest/gtest.h>

#include "support/practice_client_fixture.h"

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
