/*
 * Runs the practice client on a thread of this test process. Its menu strings can then be read
 * with GetMenuStringA, and a line typed into a room still produces a chat record with its high
 * byte intact.
 */
#include <gtest/gtest.h>

#include "support/practice_client_fixture.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using PracticeInProcess = InProcessPracticeClientTest;

// Hosted on a thread of this process, the client's menus can be read here.
TEST_F(PracticeInProcess, MenusCanBeReadAndChatLinesAreRecorded) {
    HWND frame = ::FindWindowA("AOL Frame25", nullptr);
    ASSERT_EQ(frame, client().MainWindow());
    DWORD process = 0;
    ::GetWindowThreadProcessId(frame, &process);
    // The frame belongs to this process, unlike in PracticeClientTest.
    EXPECT_EQ(process, ::GetCurrentProcessId());
    HMENU menu = ::GetMenu(frame);
    ASSERT_GT(::GetMenuItemCount(menu), 0);
    char text[64] = {};
    ::GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&File");

    HWND room = client().OpenRoom("Here");
    HWND conversation = ::FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
    // Searching from the conversation box finds the second RICHCNTL, which is the input box.
    HWND input = ::FindWindowExA(room, conversation, "RICHCNTL", nullptr);
    ::SendMessageA(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("hi \x98"));
    ::SendMessageA(input, WM_CHAR, 13, 0);
    const auto chat = client().WaitForRecord([](const auto& r) { return r.event == "chat"; });
    ASSERT_TRUE(chat.has_value());
    EXPECT_EQ(chat->Field("text"), "hi \x98");
}

}  // namespace
}  // namespace lumivex::test_support
