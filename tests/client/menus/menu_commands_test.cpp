#include "client/menus/menu_commands.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using test_support::InProcessPracticeClientTest;

// Menus can only be read inside the program that owns them: the client runs on a thread
// of this test program.
class MenuCommands : public InProcessPracticeClientTest {
  protected:
    // The command identifier of an item, read straight from the client's menu bar.
    std::string IdOf(int menu, int item) {
        const HMENU bar = ::GetMenu(client().MainWindow());
        return std::to_string(::GetMenuItemID(::GetSubMenu(bar, menu), item));
    }
    // Once the client has settled: a second command would show.
    std::vector<std::string> Commands() {
        EXPECT_TRUE(client().Settle());
        std::vector<std::string> ids;
        for (const auto& record : client().Records("menu"))
            ids.push_back(record.Field("id"));
        return ids;
    }
};

TEST_F(MenuCommands, ByPositionSendsTheItemsCommand) {
    EXPECT_TRUE(RunMenuCommand(1, 1));  // Window, Tile
    EXPECT_TRUE(RunMenuCommand(2, 2));  // Help, About
    EXPECT_EQ(Commands(), (std::vector<std::string>{IdOf(1, 1), IdOf(2, 2)}));
    // No such menu or item, or an item that opens a submenu: nothing is sent.
    EXPECT_FALSE(RunMenuCommand(7, 0));
    EXPECT_FALSE(RunMenuCommand(1, 9));
    EXPECT_FALSE(RunMenuCommand(2, 1));
    EXPECT_FALSE(RunMenuCommand(-1, 0));
    EXPECT_EQ(Commands().size(), 2u);
    // Sent: the client has run the command when the call returns.
    EXPECT_EQ(client().Arrivals({"menu"}), (std::vector<std::string>{"menu sent", "menu sent"}));
}

TEST_F(MenuCommands, ByTextSearchesTheSpaceFilledBufferIgnoringCase) {
    struct Case {
        const char* text;
        int menu;  // -1: nothing matches
        int item;
    } const cases[] = {
        {"TILE", 1, 1},
        {"", 0, 0},    // the first item of the first menu
        {" ", 0, 0},   // the spaces behind "&Sign Off" and its zero character
        {"&t", 1, 1},  // "&Tile"
        {"ti", 1, 1},
        {"c&ascade", -1, 0},  // the "&" stands elsewhere
        {"about america", 2, 2},
        {"billing", -1, 0},          // in a submenu of an item: not searched
        {"member services", -1, 0},  // an item that opens a submenu: its text is never read
    };
    for (const auto& c : cases) {
        client().Reset();
        EXPECT_EQ(RunMenuCommandByText(c.text), c.menu >= 0) << c.text;
        const auto expected = c.menu >= 0 ? std::vector<std::string>{IdOf(c.menu, c.item)}
                                          : std::vector<std::string>{};
        EXPECT_EQ(Commands(), expected) << c.text;
        EXPECT_EQ(client().Arrivals({"menu"}),
                  std::vector<std::string>(expected.size(), "menu sent"))
            << c.text;
    }
}

TEST(MenuCommandsWithoutClient, NothingToRun) {
    EXPECT_FALSE(RunMenuCommand(0, 0));
    EXPECT_FALSE(RunMenuCommandByText(""));
}

}  // namespace
}  // namespace lumivex
