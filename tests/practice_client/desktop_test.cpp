/*
 * Checks the window layout of the practice client running in another process: its frame, toolbar
 * and MDI area, the order of its document windows, and the children of each. OpenWindow builds
 * windows on request, and their classes and captions must come out as given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/practice_client_fixture.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using ::testing::ElementsAre;

using PracticeDesktop = PracticeClientTest;

TEST_F(PracticeDesktop, MainWindowHoldsToolbarStripAndMdiArea) {
    HWND frame = ::FindWindowA("AOL Frame25", nullptr);
    ASSERT_EQ(frame, client().MainWindow());
    EXPECT_NE(::GetMenu(frame), nullptr);
    HWND toolbar = ::FindWindowExA(frame, nullptr, "AOL Toolbar", nullptr);
    EXPECT_NE(::FindWindowExA(toolbar, nullptr, "_AOL_Toolbar", nullptr), nullptr);
    EXPECT_NE(MdiArea(), nullptr);
    DWORD process = 0;
    ::GetWindowThreadProcessId(frame, &process);
    EXPECT_EQ(process, client().process_id());
    // The client runs in a separate process from the test.
    EXPECT_NE(process, ::GetCurrentProcessId());
}

TEST_F(PracticeDesktop, DocumentWindowsComeInTheOrderTheyWereOpened) {
    client().OpenWindow("Plain", {{"_AOL_Static", "x"}});
    client().SignOn("Some Member");
    client().OpenRoom("Town Square", {"Bob"});
    // SignOn opens a "Welcome, <name>!" document, placed between the others in opening order.
    EXPECT_THAT(DocumentCaptions(), ElementsAre("Plain", "Welcome, Some Member!", "Town Square"));
}

TEST_F(PracticeDesktop, ChatRoomChildrenInTheirOrder) {
    HWND room = client().OpenRoom("Town Square", {"Bob"});
    EXPECT_EQ(ClassOf(room), "AOL Child");
    EXPECT_EQ(::GetParent(room), MdiArea());
    EXPECT_THAT(ChildClassesOf(room),
                ElementsAre("RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"));
}

// The windows a test builds for the locators' edge cases come out as asked.
TEST_F(PracticeDesktop, ArbitraryDocumentWindowsHaveTheGivenCaptionsAndChildren) {
    struct Case {
        std::string caption;
        std::vector<ChildWindow> children;
    };
    // Captions near the welcome pattern, in other case or without a name, and children of unknown
    // classes must all be built exactly as asked.
    const std::vector<Case> cases = {
        {"Three of four", {{"RICHCNTL", ""}, {"_AOL_Listbox", ""}, {"_AOL_Icon", "i"}}},
        {"Hello Welcome, Bob!", {{"_AOL_Static", "s"}}},
        {"welcome, bob!", {}},
        {"Welcome, !", {}},
        {"Welcome, no mark", {}},
        {"One icon",
         {{"_AOL_Checkbox", "c"}, {"_AOL_Static", "s"}, {"_AOL_Glyph", ""}, {"_AOL_Icon", "i"}}},
        {"Keyword", {{"_AOL_Combobox", ""}, {"Edit", "aol://"}, {"Some Unknown Class", "u"}}},
    };
    std::vector<std::string> expected_captions;
    for (const Case& c : cases) {
        HWND window = client().OpenWindow(c.caption, c.children);
        ASSERT_NE(window, nullptr) << c.caption;
        std::vector<std::string> expected_classes;
        for (const ChildWindow& child : c.children)
            expected_classes.push_back(child.class_name);
        EXPECT_EQ(ChildClassesOf(window), expected_classes) << c.caption;
        const auto children = ChildrenOf(window);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // List boxes are skipped, since their text is not compared.
            if (c.children[i].class_name != "_AOL_Listbox") {
                EXPECT_EQ(TextOf(children[i]), c.children[i].text) << c.caption;
            }
        }
        expected_captions.push_back(c.caption);
    }
    EXPECT_EQ(DocumentCaptions(), expected_captions);
}

TEST_F(PracticeDesktop, SigningOnAgainReplacesTheWelcomeWindowAndSigningOffClosesAll) {
    client().SignOn("First");
    client().OpenRoom("Room A");
    client().OpenRoom("Room B");
    client().SignOn("Second");
    // Signing on again closes the old welcome window and opens a new one after the rooms.
    EXPECT_THAT(DocumentCaptions(), ElementsAre("Room A", "Room B", "Welcome, Second!"));
    EXPECT_TRUE(client().CloseWindow("Room A"));
    EXPECT_THAT(DocumentCaptions(), ElementsAre("Room B", "Welcome, Second!"));
    EXPECT_TRUE(client().SignOff());
    EXPECT_TRUE(DocumentCaptions().empty());
    // Signing off closes every document, but the frame stays.
    EXPECT_NE(::FindWindowA("AOL Frame25", nullptr), nullptr);
}

}  // namespace
}  // namespace lumivex::test_support
