#include "client/menus/toolbar_menu.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "chatlink/captions.h"
#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using test_support::kAtOnce;
using test_support::kGiveUpMargin;
using test_support::kLongLimit;
using test_support::kShortLimit;
using test_support::PracticeClientTest;
using test_support::Stopwatch;
using test_support::TranscriptRecord;

// Near the screen's bottom-right corner but below the client's main window: away from the
// menus, and over no window of the display, so moving there sends no window a late motion
// event (under X, a window that gets one puts the pointer back where the event says).
const ScreenPoint kStartingPointer{::GetSystemMetrics(SM_CXSCREEN) - 40,
                                   ::GetSystemMetrics(SM_CYSCREEN) - 8};

// Wine moves the display's pointer only when the position it keeps changes; after another
// test program it may keep this very position while the display's pointer is elsewhere.
// A step aside first makes both agree.
bool PlacePointer(ScreenPoint point) {
    MovePointerTo({point.x - 1, point.y});
    return MovePointerTo(point);
}

ScreenPoint Pointer() {
    POINT point{};
    ::GetCursorPos(&point);
    return {point.x, point.y};
}

class ToolbarMenu : public PracticeClientTest {
  protected:
    // The pointer leaves the middle of the screen before the client's main window shows
    // there: the display tells a window that appears under the pointer where the pointer
    // is, and a busy client that reads this late puts the pointer back there, over
    // whatever a test has moved it to meanwhile.
    static void SetUpTestSuite() {
        PlacePointer(kStartingPointer);
        PracticeClientTest::SetUpTestSuite();
    }
    // The entry the client's menu reports as chosen, once it has acted on the keys.
    std::string ChosenEntry() {
        const auto chosen = client().WaitForRecord(
            [](const TranscriptRecord& r) { return r.event == "toolbar_menu"; }, 3000ms);
        return chosen ? chosen->Field("icon") + ":" + chosen->Field("entry") : "(none)";
    }
};

TEST_F(ToolbarMenu, IconsOfTheStripUnderTheMainWindow) {
    EXPECT_NE(LocateToolbarStrip(), nullptr);
    EXPECT_EQ(ReadWindowCaption(ToolbarIcon(3)), "Mail Center");
    EXPECT_EQ(ReadWindowCaption(ToolbarIcon(10)), "People");
    EXPECT_EQ(ToolbarIcon(13), nullptr);
}

TEST_F(ToolbarMenu, KeysChooseTheEntryAndThePointerComesBack) {
    struct Case {
        const char* name;
        Completion (*choose)();
        const char* entry;
        std::vector<std::string> keys;  // before Enter
    } const cases[] = {
        {"Down2", [] { return PickThirdIconDown2(); }, "3:Write Mail", {"Down", "Down"}},
        {"Down4", [] { return PickThirdIconDown4(); }, "3:Sent Mail",
         std::vector<std::string>(4, "Down")},
        {"Down5", [] { return PickThirdIconDown5(); },
         "3:Address Book",  // separator skipped
         std::vector<std::string>(5, "Down")},
        {"UpRight", [] { return PickThirdIconUpRight(); }, "3:Mail Controls", {"Up", "Right"}},
        {"Icon10UpUp",
         [] {
             return ChooseToolbarMenuEntry(10, {VirtualKey::kUp, VirtualKey::kUp});
         },
         "10:Get a Member's Profile",
         {"Up", "Up"}},
    };
    const ScreenPoint corner{::GetSystemMetrics(SM_CXSCREEN) - 1,
                             ::GetSystemMetrics(SM_CYSCREEN) - 1};
    for (const auto& c : cases) {
        client().Reset();
        ASSERT_TRUE(PlacePointer(kStartingPointer));
        EXPECT_EQ(c.choose(), Completion::kCompleted) << c.name;
        EXPECT_EQ(Pointer(), kStartingPointer) << c.name;
        EXPECT_EQ(ChosenEntry(), c.entry) << c.name;
        ASSERT_TRUE(client().Settle());  // the click and keys are posted: a second would show
        // While the menu opened, the pointer waited in the screen's bottom-right corner.
        const auto opened = client().Records("popup_menu");
        ASSERT_EQ(opened.size(), 1u) << c.name;
        EXPECT_EQ(opened[0].Field("pointer_x"), std::to_string(corner.x)) << c.name;
        EXPECT_EQ(opened[0].Field("pointer_y"), std::to_string(corner.y)) << c.name;
        // The click and every key are posted.
        std::vector<std::string> posted = {"toolbar_icon posted"};
        for (const std::string& key : c.keys)
            posted.push_back("menu_key " + key + " posted");
        posted.push_back("menu_key Enter posted");
        EXPECT_EQ(client().Arrivals({"toolbar_icon", "menu_key"}), posted) << c.name;
    }
}

TEST_F(ToolbarMenu, MenuThatNeverShowsTimesOutAndThePointerComesBack) {
    ASSERT_TRUE(client().NeverOpen("popup-menu"));
    ASSERT_TRUE(PlacePointer(kStartingPointer));
    const Stopwatch stopwatch;
    EXPECT_EQ(ChooseToolbarMenuEntry(3, {VirtualKey::kDown}, kShortLimit), Completion::kTimedOut);
    EXPECT_GE(stopwatch.Elapsed(), kShortLimit.duration);
    EXPECT_LT(stopwatch.Elapsed(), kShortLimit.duration + kGiveUpMargin);
    EXPECT_EQ(Pointer(), kStartingPointer);
    ASSERT_TRUE(client().Settle());
    EXPECT_EQ(client().Records("toolbar_icon").size(), 1u);  // the click did arrive
    EXPECT_TRUE(client().Records("toolbar_menu").empty());
}

TEST_F(ToolbarMenu, IconWithoutMenuTimesOut) {
    ASSERT_TRUE(PlacePointer(kStartingPointer));
    EXPECT_EQ(ChooseToolbarMenuEntry(1, {VirtualKey::kDown}, WaitLimit{200ms}),
              Completion::kTimedOut);
    EXPECT_EQ(Pointer(), kStartingPointer);
}

TEST(ToolbarMenuWithoutClient, EndsAtOnceWithThePointerBack) {
    ASSERT_TRUE(PlacePointer(kStartingPointer));
    const Stopwatch stopwatch;
    EXPECT_EQ(PickThirdIconDown2(kLongLimit), Completion::kTimedOut);
    EXPECT_LT(stopwatch.Elapsed(), kAtOnce);
    EXPECT_EQ(Pointer(), kStartingPointer);
    EXPECT_EQ(LocateToolbarStrip(), nullptr);
}

TEST(PointerParkingPoint, TheScreenSizeInTwips) {
    const HDC screen = ::GetDC(nullptr);
    const int dpi_x = ::GetDeviceCaps(screen, LOGPIXELSX);
    const int dpi_y = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    const ScreenPoint park = PointerParkingPoint();
    EXPECT_EQ(park.x, ::GetSystemMetrics(SM_CXSCREEN) * 1440 / dpi_x);
    EXPECT_EQ(park.y, ::GetSystemMetrics(SM_CYSCREEN) * 1440 / dpi_y);
}

}  // namespace
}  // namespace lumivex
