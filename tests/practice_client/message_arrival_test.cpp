/*
 * Tests that the practice client records, for each press, key, close or command, whether its
 * message arrived sent, posted or both, as Arrivals reports in order. Sent uses
 * SendMessageTimeoutA with a bound, so a client that never answers fails an assertion instead of
 * blocking the test. Posted messages go through PostMessageA or PostedClick. ToolbarIcon and
 * KeywordField find controls from outside through the frame's class names. Each test sends, then
 * posts, and waits for the posted record before comparing arrivals, because posted messages are
 * handled later.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "support/practice_client_fixture.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using namespace std::chrono_literals;
using MessageArrival = PracticeClientTest;

// Five seconds bounds each send; a smaller bound is passed where a test expects the send to time
// out.
constexpr UINT kSendBoundMs = 5000;

// Returns false when the bound expires or the send fails, since SendMessageTimeoutA returns zero
// in both cases; the window's reply in result is discarded.
bool Sent(HWND window, UINT message, WPARAM wparam, UINT bound_ms = kSendBoundMs) {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutA(window, message, wparam, 0, SMTO_NORMAL, bound_ms, &result) != 0;
}

// Returns the n-th _AOL_Icon of the toolbar strip, counting from 1, by starting each search after
// the icon found before. For n of 3 it runs three searches; n of 0 or fewer than n icons gives
// null.
HWND ToolbarIcon(int n) {
    HWND toolbar =
        ::FindWindowExA(::FindWindowA("AOL Frame25", nullptr), nullptr, "AOL Toolbar", nullptr);
    HWND strip = ::FindWindowExA(toolbar, nullptr, "_AOL_Toolbar", nullptr);
    HWND icon = nullptr;
    for (int i = 0; i < n; ++i)
        icon = ::FindWindowExA(strip, icon, "_AOL_Icon", nullptr);
    return icon;
}

// Reaches the strip as the first icon's parent, then takes the Edit control inside the strip's
// combo box.
HWND KeywordField() {
    HWND strip = ::GetParent(ToolbarIcon(1));
    return ::FindWindowExA(::FindWindowExA(strip, nullptr, "_AOL_Combobox", nullptr), nullptr,
                           "Edit", nullptr);
}

TEST_F(MessageArrival, EachHalfOfAClickAsItCame) {
    HWND icon = ToolbarIcon(1);
    ASSERT_NE(icon, nullptr);
    // A down and an up both sent make one click recorded as sent.
    ASSERT_TRUE(Sent(icon, WM_LBUTTONDOWN, 0));
    ASSERT_TRUE(Sent(icon, WM_LBUTTONUP, 0));
    // Both halves posted make the second click, recorded as posted.
    PostedClick(icon);
    ASSERT_TRUE(client().WaitForRecord([](const auto& r) {
        return r.seq > 0 && r.event == "toolbar_icon" && r.Has("arrived") &&
               r.Field("arrived") == "posted";
    }));
    // Down sent and up posted make a third click, whose arrival names both kinds in the order they
    // came.
    ASSERT_TRUE(Sent(icon, WM_LBUTTONDOWN, 0));
    ::PostMessageA(icon, WM_LBUTTONUP, 0, 0);
    // The mixed click is the record whose arrival is neither plain posted nor plain sent.
    ASSERT_TRUE(client().WaitForRecord([](const auto& r) {
        return r.event == "toolbar_icon" && r.Field("arrived") != "posted" &&
               r.Field("arrived") != "sent";
    }));
    EXPECT_EQ(client().Arrivals({"toolbar_icon"}),
              (std::vector<std::string>{"toolbar_icon sent", "toolbar_icon posted",
                                        "toolbar_icon sent, then posted"}));
}

// Settle returns once the client has handled what was posted to it before, with no wait
// for a record: a command alone would be handled ahead of the posted presses. So does it
// behind a client busy in a press or hung.
TEST_F(MessageArrival, SettleComesAfterEveryPressPostedBefore) {
    // Each case puts the client in a state before the presses are posted: idle, inside a slow
    // keyword press for 1.5 s, or hung for 1.5 s.
    const struct {
        const char* title;
        std::function<void()> before;
    } cases[] = {
        {"an idle client", [] {}},
        {"a client busy in a press", [] { ASSERT_TRUE(client().SlowPress("keyword", 1500ms)); }},
        {"a hung client", [] { ASSERT_TRUE(client().Hang(1500ms)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The counts below are per case, so Reset must clear the previous case's records.
        ASSERT_TRUE(client().Reset());
        // Runs before the posts, so the busy or hung state is in force while the presses queue
        // behind it.
        c.before();
        ::PostMessageA(KeywordField(), WM_CHAR, '\r', 0);
        // Three posted clicks plus the posted Enter make four presses queued ahead of Settle.
        for (int i = 0; i < 3; ++i) PostedClick(ToolbarIcon(1));
        // Settle must come back only after all four presses are handled, so the exact counts hold
        // without waiting for any record.
        ASSERT_TRUE(client().Settle());
        EXPECT_EQ(client().Records("keyword").size(), 1u);
        EXPECT_EQ(client().Records("toolbar_icon").size(), 3u);
    }
}

TEST_F(MessageArrival, KeysClosesAndCommands) {
    HWND field = KeywordField();
    ASSERT_NE(field, nullptr);
    // Enter in the keyword field counts as a press; it is sent once and then posted once.
    ASSERT_TRUE(Sent(field, WM_CHAR, '\r'));
    ::PostMessageA(field, WM_CHAR, '\r', 0);
    ASSERT_TRUE(client().WaitForRecord(
        [](const auto& r) { return r.event == "keyword" && r.Field("arrived") == "posted"; }));

    HWND frame = client().MainWindow();
    ASSERT_TRUE(Sent(frame, WM_COMMAND, 301));  // About: only written down
    ::PostMessageA(frame, WM_COMMAND, 301, 0);
    ASSERT_TRUE(client().WaitForRecord(
        [](const auto& r) { return r.event == "menu" && r.Field("arrived") == "posted"; }));

    // Bob's window is opened twice and closed once by send and once by post, so both close
    // arrivals are recorded.
    HWND room = client().OpenRoom("Town Square", {"Bob"});
    DoubleClickEntry(room, 0);
    HWND member = WaitForMemberWindow(5000ms);
    ASSERT_NE(member, nullptr);
    ASSERT_TRUE(Sent(member, WM_CLOSE, 0));
    DoubleClickEntry(room, 0);
    member = WaitForMemberWindow(5000ms);
    ASSERT_NE(member, nullptr);
    ::PostMessageA(member, WM_CLOSE, 0, 0);
    ASSERT_TRUE(client().WaitForRecord(
        [](const auto& r) { return r.event == "closed" && r.Field("arrived") == "posted"; }));

    // member_window is posted both times because DoubleClickEntry posts the double click; each
    // close follows the window it closed.
    EXPECT_EQ(client().Arrivals({"keyword", "menu", "member_window", "closed"}),
              (std::vector<std::string>{"keyword sent", "keyword posted", "menu sent",
                                        "menu posted", "member_window posted", "closed sent",
                                        "member_window posted", "closed posted"}));
    // Control commands are no presses.
    for (const auto& record : client().Records("reset"))
        EXPECT_FALSE(record.Has("arrived"));
}

TEST_F(MessageArrival, WhatAWindowSendsItselfTakesThePressesArrival) {
    // The room's send icon hands Enter to its input box.
    HWND room = client().OpenRoom("Town Square", {"Bob"});
    // The room's first _AOL_Icon is its send icon.
    HWND send_icon = ::FindWindowExA(room, nullptr, "_AOL_Icon", nullptr);
    ::SendMessageA(InputBox(room), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("one"));
    // Sent click: the chat record takes its arrival from the click, not from the Enter the icon
    // hands on inside the client.
    ASSERT_TRUE(Sent(send_icon, WM_LBUTTONDOWN, 0));
    ASSERT_TRUE(Sent(send_icon, WM_LBUTTONUP, 0));
    ::SendMessageA(InputBox(room), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("two"));
    PostedClick(send_icon);
    // Waits for the second line's chat so both chats are in the transcript before comparing.
    ASSERT_TRUE(client().WaitForRecord(
        [](const auto& r) { return r.event == "chat" && r.Field("text") == "two"; }));
    EXPECT_EQ(client().Arrivals({"chat"}), (std::vector<std::string>{"chat sent", "chat posted"}));
}

TEST_F(MessageArrival, KeysOfAPopupMenuAsTheyCame) {
    // The third toolbar icon opens a popup menu; its click is posted.
    PostedClick(ToolbarIcon(3));
    HWND menu = nullptr;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Polls up to ten seconds for a visible window of the system popup-menu class #32768.
    while (!(menu != nullptr && ::IsWindowVisible(menu)) &&
           std::chrono::steady_clock::now() < deadline) {
        menu = ::FindWindowA("#32768", nullptr);
        ::Sleep(2);
    }
    ASSERT_NE(menu, nullptr);
    // Up is sent and Down and Enter are posted, so the menu_key records show both arrivals; the
    // send results are not checked.
    Sent(menu, WM_KEYDOWN, VK_UP);
    Sent(menu, WM_KEYUP, VK_UP);
    for (const WPARAM key : {WPARAM{VK_DOWN}, WPARAM{VK_RETURN}}) {
        ::PostMessageA(menu, WM_KEYDOWN, key, 0);
        ::PostMessageA(menu, WM_KEYUP, key, 0);
    }
    const auto chosen =
        client().WaitForRecord([](const auto& r) { return r.event == "toolbar_menu"; });
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(chosen->Has("arrived"));  // chosen by the keys, not by the click
    EXPECT_EQ(client().Arrivals({"toolbar_icon", "menu_key"}),
              (std::vector<std::string>{"toolbar_icon posted", "menu_key Up sent",
                                        "menu_key Down posted", "menu_key Enter posted"}));
}

TEST_F(MessageArrival, ASentPressThatOpensAnAnswerWaitsUntilItCloses) {
    client().SignOn("Me");
    // The client is told to open Parental Controls itself, and the loop then polls the MDI area up
    // to ten seconds for that document.
    ASSERT_EQ(client().Command({"client-opens", "parental-controls"}),
              std::optional<std::intptr_t>(1));
    HWND controls = nullptr;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (controls == nullptr && std::chrono::steady_clock::now() < deadline) {
        controls = ::FindWindowExA(MdiArea(), nullptr, "AOL Child", "Parental Controls");
        ::Sleep(5);
    }
    HWND icon = ::FindWindowExA(controls, nullptr, "_AOL_Icon", nullptr);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(Sent(icon, WM_LBUTTONDOWN, 0));
    // The answer opens and waits for the user: the sender of the click is not answered.
    EXPECT_FALSE(Sent(icon, WM_LBUTTONUP, 0, 1500));
    // The answer is a top-level _AOL_Modal window, found by class and caption.
    HWND answer = ::FindWindowA("_AOL_Modal", "Parental Controls");
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(Sent(client().MainWindow(), WM_NULL, 0));  // the client itself goes on
    ::PostMessageA(answer, WM_CLOSE, 0, 0);
    ASSERT_TRUE(client().WaitForRecord([](const auto& r) { return r.event == "closed"; }));
    // Only the sent click and the posted close are recorded, so the click whose send timed out
    // still counts as sent.
    EXPECT_EQ(client().Arrivals({"parental_icon", "closed"}),
              (std::vector<std::string>{"parental_icon sent", "closed posted"}));

    // Posted, the click is not waited for.
    PostedClick(icon);
    EXPECT_TRUE(client().WaitForRecord([](const auto& r) {
        return r.event == "parental_icon" && r.Field("arrived") == "posted";
    }));
}

}  // namespace
}  // namespace lumivex::test_support
