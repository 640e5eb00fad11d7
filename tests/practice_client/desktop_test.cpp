#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/practice_client_fixture.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using ::testing::ElementsAre;

using Desktop = PracticeClientTest;

TEST_F(Desktop, MainWindowHoldsToolbarStripAndMdiArea) {
    HWND frame = ::FindWindowA("AOL Frame25", nullptr);
    ASSERT_EQ(frame, client().MainWindow());
    EXPECT_NE(::GetMenu(frame), nullptr);
    HWND toolbar = ::FindWindowExA(frame, nullptr, "AOL Toolbar", nullptr);
    EXPECT_NE(::FindWindowExA(toolbar, nullptr, "_AOL_Toolbar", nullptr), nullptr);
    EXPECT_NE(MdiArea(), nullptr);
    DWORD process = 0;
    ::GetWindowThreadProcessId(frame, &process);
    EXPECT_EQ(process, client().process_id());
    EXPECT_NE(process, ::GetCurrentProcessId());
}

TEST_F(Desktop, DocumentWindowsComeInTheOrderTheyWereOpened) {
    client().OpenWindow("Plain", {{"_AOL_Static", "x"}});
    client().SignOn("Some Member");
    client().OpenRoom("Town Square", {"Bob"});
    EXPECT_THAT(DocumentCaptions(), ElementsAre("Plain", "Welcome, Some Member!", "Town Square"));
}

TEST_F(Desktop, ChatRoomChildrenInTheirOrder) {
    HWND room = client().OpenRoom("Town Square", {"Bob"});
    EXPECT_EQ(ClassOf(room), "AOL Child");
    EXPECT_EQ(::GetParent(room), MdiArea());
    EXPECT_THAT(ChildClassesOf(room),
                ElementsAre("RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"));
}

}  // namespace
}  // namespace lumivex::test_support
