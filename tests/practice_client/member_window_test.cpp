#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/practice_client_fixture.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using ::testing::ElementsAre;
using MemberWindow = PracticeClientTest;

HWND PeopleList(HWND room) {
    return ::FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr);
}

// What the ignore operations do: select the entry, post a double click.
void DoubleClickEntry(HWND room, int index) {
    ::SendMessageA(PeopleList(room), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::PostMessageA(PeopleList(room), WM_LBUTTONDBLCLK, 0, 0);
}

// The first document window with a check box, a static, a glyph and two icons.
HWND FindMemberWindow() {
    for (HWND document = ::FindWindowExA(MdiArea(), nullptr, "AOL Child", nullptr); document;
         document = ::FindWindowExA(MdiArea(), document, "AOL Child", nullptr)) {
        HWND icon = ::FindWindowExA(document, nullptr, "_AOL_Icon", nullptr);
        if (::FindWindowExA(document, nullptr, "_AOL_Checkbox", nullptr) &&
            ::FindWindowExA(document, nullptr, "_AOL_Static", nullptr) &&
            ::FindWindowExA(document, nullptr, "_AOL_Glyph", nullptr) && icon &&
            ::FindWindowExA(document, icon, "_AOL_Icon", nullptr)) {
            return document;
        }
    }
    return nullptr;
}

HWND WaitForMemberWindow(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < deadline) {
        if (HWND window = FindMemberWindow())
            return window;
        ::Sleep(5);
    }
    return FindMemberWindow();
}

void PostedClick(HWND control) {
    ::PostMessageA(control, WM_LBUTTONDOWN, 0, 0);
    ::PostMessageA(control, WM_LBUTTONUP, 0, 0);
}

TEST_F(MemberWindow, DoubleClickOpensTheSelectedMembersWindowFirstInChildOrder) {
    client().SignOn("Me");
    HWND room = client().OpenRoom("Town Square", {"Me", "Bob", "Ann"});
    EXPECT_EQ(FindMemberWindow(), nullptr) << "neither room nor welcome window passes as one";
    DoubleClickEntry(room, 1);
    HWND member = WaitForMemberWindow(std::chrono::seconds(5));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(TextOf(member), "Bob");
    EXPECT_THAT(ChildClassesOf(member), ElementsAre("_AOL_Checkbox", "_AOL_Static", "_AOL_Glyph",
                                                    "_AOL_Icon", "_AOL_Icon"));
    EXPECT_EQ(::FindWindowExA(MdiArea(), nullptr, "AOL Child", nullptr), member);
    EXPECT_EQ(::FindWindowExA(member, nullptr, "RICHCNTL", nullptr), nullptr);
    EXPECT_EQ(client().Records("member_window").at(0).Field("member"), "Bob");
}

TEST_F(MemberWindow, PostedClicksToggleTheIgnoreMarkWhichOutlivesTheWindow) {
    HWND room = client().OpenRoom("Town Square", {"Bob", "Ann"});
    DoubleClickEntry(room, 0);
    HWND member = WaitForMemberWindow(std::chrono::seconds(5));
    ASSERT_NE(member, nullptr);
    HWND box = ::FindWindowExA(member, nullptr, "_AOL_Checkbox", nullptr);
    EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    PostedClick(box);
    ASSERT_TRUE(client().WaitForRecord([](const auto& r) { return r.event == "ignore"; }));
    EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);

    ::PostMessageA(member, WM_CLOSE, 0, 0);
    const auto closed = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::IsWindow(member) && std::chrono::steady_clock::now() < closed)
        ::Sleep(5);
    EXPECT_FALSE(::IsWindow(member));

    DoubleClickEntry(room, 0);  // Bob again: still ignored
    member = WaitForMemberWindow(std::chrono::seconds(5));
    ASSERT_NE(member, nullptr);
    box = ::FindWindowExA(member, nullptr, "_AOL_Checkbox", nullptr);
    EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    PostedClick(box);
    ASSERT_TRUE(client().WaitForRecord(
        [](const auto& r) { return r.event == "ignore" && r.Field("ignored") == "false"; }));

    std::vector<std::string> marks;
    for (const auto& record : client().Records("ignore")) {
        marks.push_back(record.Field("member") + "=" + record.Field("ignored"));
    }
    EXPECT_THAT(marks, ElementsAre("Bob=true", "Bob=false"));
}

}  // namespace
}  // namespace lumivex::test_support
