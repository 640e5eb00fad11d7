#include "client/mail/toolbar_menu.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>

#include "chatlink/captions.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using test_support::PracticeClientTest;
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
    } const cases[] = {
        {"Down2", [] { return PickThirdIconDown2(); }, "3:Write Mail"},
        {"Down4", [] { return PickThirdIconDown4(); }, "3:Sent Mail"},
        {"Down5", [] { return PickThirdIconDown5(); }, "3:Address Book"},  // separator skipped
        {"UpRight", [] { return PickThirdIconUpRight(); }, "3:Mail Controls"},
        {"Icon10UpUp",
         [] {
             return ChooseToolbarMenuEntry(10, {VirtualKey::kUp, VirtualKey::kUp});
         },
         "10:Get a Member's Profile"},
    };
    const ScreenPoint corner{::GetSystemMetrics(SM_CXSCREEN) - 1,
                             ::GetSystemMetrics(SM_CYSCREEN) - 1};
    for (const auto& c : cases) {
        client().Reset();
        ASSERT_TRUE(PlacePointer(kStartingPointer));
        EXPECT_EQ(c.choose(), Completion::kCompleted) << c.name;
        EXPECT_EQ(Pointer(), kStartingPointer) << c.name;
        EXPECT_EQ(ChosenEntry(), c.entry) << c.name;
        // While the menu opened, the pointer waited in the screen's bottom-right corner.
        const auto opened = client().Records("popup_menu");
        ASSERT_EQ(opened.size(), 1u) << c.name;
        EXPECT_EQ(opened[0].Field("pointer_x"), std::to_string(corner.x)) << c.name;
        EXPECT_EQ(opened[0].Field("pointer_y"), std::to_string(corner.y)) << c.name;
    }
}

TEST_F(ToolbarMenu, MenuThatNeverShowsTimesOutAndThePointerComesBack) {
    ASSERT_TRUE(client().NeverOpen("popup-menu"));
    ASSERT_TRUE(PlacePointer(kStartingPointer));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ChooseToolbarMenuEntry(3, {VirtualKey::kDown}, WaitLimit{300ms}),
              Completion::kTimedOut);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, 300ms);
    EXPECT_LT(elapsed, 1500ms);
    EXPECT_EQ(Pointer(), kStartingPointer);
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
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PickThirdIconDown2(), Completion::kTimedOut);  // the default limit is not waited
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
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
