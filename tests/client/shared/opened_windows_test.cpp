#include "client/shared/opened_windows.h"

#include <gtest/gtest.h>

#include "chatlink/captions.h"
#include "client/shared/client_classes.h"
#include "client/shared/shared_steps.h"
#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using test_support::PracticeClientTest;

class OpenedWindows : public PracticeClientTest {};

WindowTest CaptionIs(const char* caption) {
    return [caption](WindowHandle window) { return ReadWindowCaption(window) == caption; };
}

TEST_F(OpenedWindows, OnlyAWindowOpenedAfterTheWatchIsNew) {
    // The user's own windows of the kind, and one of another kind.
    const WindowHandle users_draft = client().OpenWindow("Write Mail", {});
    client().OpenWindow("Other", {});
    const WindowHandle users_second = client().OpenWindow("Write Mail", {});
    const auto watch = OpenedWindowWatch::OfDocuments(CaptionIs("Write Mail"));
    EXPECT_EQ(watch.OpenBeforeCount(), 2u);
    EXPECT_TRUE(watch.WasOpenBefore(users_draft));
    EXPECT_TRUE(watch.WasOpenBefore(users_second));
    EXPECT_EQ(watch.NewWindow(), nullptr);

    client().OpenWindow("Not Mail", {});
    EXPECT_EQ(watch.NewWindow(), nullptr);  // new, but not of the kind
    const WindowHandle ours = client().OpenWindow("Write Mail", {});
    ASSERT_NE(ours, nullptr);
    EXPECT_EQ(watch.NewWindow(), ours);
    EXPECT_FALSE(watch.WasOpenBefore(ours));

    // The user closing a window of theirs changes nothing about which one is new.
    client().CloseWindow("Write Mail");
    EXPECT_EQ(watch.NewWindow(), ours);
}

TEST_F(OpenedWindows, TopLevelWindowsOfAClass) {
    const auto before = client().Command({"message-box", "the user's"});
    ASSERT_TRUE(before && *before != 0);
    const auto watch = OpenedWindowWatch::OfTopLevel(
        kDialogClass, CaptionIs(kClientMessageBoxCaption));
    EXPECT_EQ(watch.NewWindow(), nullptr);
    const auto after = client().Command({"message-box", "ours"});
    ASSERT_TRUE(after && *after != 0);
    EXPECT_EQ(watch.NewWindow(), reinterpret_cast<WindowHandle>(*after));
}

TEST_F(OpenedWindows, TheWaitTakesOnlyANewWindowAndGivesUpAtItsLimit) {
    client().OpenWindow("Write Mail", {});
    const auto watch = OpenedWindowWatch::OfDocuments(CaptionIs("Write Mail"));
    const test_support::Stopwatch stopwatch;
    const auto none = WaitForOpenedWindow(watch, test_support::kShortLimit);
    EXPECT_TRUE(none.timed_out());
    EXPECT_EQ(none.value, nullptr);
    EXPECT_LT(stopwatch.Elapsed(), test_support::kShortLimit.duration + test_support::kGiveUpMargin);

    const WindowHandle ours = client().OpenWindow("Write Mail", {});
    const auto found = WaitForOpenedWindow(watch, test_support::kShortLimit);
    EXPECT_FALSE(found.timed_out());
    EXPECT_EQ(found.value, ours);
}

TEST(OpenedWindowsWithoutClient, NothingIsNew) {
    const auto watch = OpenedWindowWatch::OfDocuments([](WindowHandle) { return true; });
    EXPECT_EQ(watch.OpenBeforeCount(), 0u);
    EXPECT_EQ(watch.NewWindow(), nullptr);
}

}  // namespace
}  // namespace lumivex
