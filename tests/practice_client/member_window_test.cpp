/*
 * Tests that a double click posted to a room's people list opens a member window for the selected
 * entry. They also check that the ignore check box in that window toggles a mark the client keeps
 * after the window closes. Each test drives the client through the fixture's client() calls and
 * finds windows from outside with the probe helpers. It then checks both the window state and the
 * records the client writes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/practice_client_fixture.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using ::testing::ElementsAre;
using PracticeMemberWindow = PracticeClientTest;

TEST_F(PracticeMemberWindow, DoubleClickOpensTheSelectedMembersWindowFirstInChildOrder) {
    client().SignOn("Me");
    HWND room = client().OpenRoom("Town Square", {"Me", "Bob", "Ann"});
    EXPECT_EQ(FindMemberWindow(), nullptr) << "neither room nor welcome window passes as one";
    // Index 1 selects Bob, the second of the three names, so a window titled Bob shows the
    // selection was used rather than the first entry.
    DoubleClickEntry(room, 1);
    HWND member = WaitForMemberWindow(std::chrono::seconds(5));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(TextOf(member), "Bob");
    // The full child list is compared in order, not just its members, because callers that walk
    // children with FindWindowExA meet them in this order.
    EXPECT_THAT(ChildClassesOf(member), ElementsAre("_AOL_Checkbox", "_AOL_Static", "_AOL_Glyph",
                                                    "_AOL_Icon", "_AOL_Icon"));
    // The member window must be the first AOL Child in the MDI area, so a search that takes the
    // first document window finds it.
    EXPECT_EQ(::FindWindowExA(MdiArea(), nullptr, "AOL Child", nullptr), member);
    // With no RICHCNTL child, Conversation and InputBox return null on this window instead of
    // taking it for a room.
    EXPECT_EQ(::FindWindowExA(member, nullptr, "RICHCNTL", nullptr), nullptr);
    EXPECT_EQ(client().Records("member_window").at(0).Field("member"), "Bob");
}

TEST_F(PracticeMemberWindow, PostedClicksToggleTheIgnoreMarkWhichOutlivesTheWindow) {
    HWND room = client().OpenRoom("Town Square", {"Bob", "Ann"});
    DoubleClickEntry(room, 0);
    HWND member = WaitForMemberWindow(std::chrono::seconds(5));
    ASSERT_NE(member, nullptr);
    HWND box = ::FindWindowExA(member, nullptr, "_AOL_Checkbox", nullptr);
    // A member who was never ignored starts unchecked.
    EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    PostedClick(box);
    // The click is posted and handled later, so the check state is read only after the ignore
    // record shows the client handled it.
    ASSERT_TRUE(client().WaitForRecord([](const auto& r) { return r.event == "ignore"; }));
    EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);

    ::PostMessageA(member, WM_CLOSE, 0, 0);
    // A posted WM_CLOSE is handled later on the client's thread, so the test polls for up to five
    // seconds before checking that the window is gone.
    const auto closed = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::IsWindow(member) && std::chrono::steady_clock::now() < closed)
        ::Sleep(5);
    EXPECT_FALSE(::IsWindow(member));

    DoubleClickEntry(room, 0);  // Bob again: still ignored
    member = WaitForMemberWindow(std::chrono::seconds(5));
    ASSERT_NE(member, nullptr);
    box = ::FindWindowExA(member, nullptr, "_AOL_Checkbox", nullptr);
    // The reopened window shows the mark already checked, which shows the mark is kept apart from
    // the closed window.
    EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    PostedClick(box);
    ASSERT_TRUE(client().WaitForRecord(
        [](const auto& r) { return r.event == "ignore" && r.Field("ignored") == "false"; }));

    std::vector<std::string> marks;
    for (const auto& record : client().Records("ignore")) {
        marks.push_back(record.Field("member") + "=" + record.Field("ignored"));
    }
    // ElementsAre fails on any third record, so reopening the window must not itself write an
    // ignore record.
    EXPECT_THAT(marks, ElementsAre("Bob=true", "Bob=false"));
}

}  // namespace
}  // namespace lumivex::test_support
