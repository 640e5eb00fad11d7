// The command line of the keyword and menu commands.
#include <gtest/gtest.h>

#include "cli/client_command_line_cases.h"

namespace lumivex::cli {
namespace {

// keyword link keeps its kind as the string given, e.g. "61", and menu run takes MENU and ITEM as
// numbers, or --text instead.
TEST(MenuCommandLine, KeywordsAndMenus) {
    ExpectEachParsed({
        {{"keyword", "go", "aol://9293:Bob"}, KeywordGo{.text = "aol://9293:Bob"}},
        {{"keyword", "link", "61", "Abc d"}, KeywordLink{.kind = "61", .text = "Abc d"}},
        {{"keyword", "go", "news", "--timeout", "2"}, KeywordGo{.text = "news"}, false,
         std::chrono::seconds(2)},
        {{"keyword", "link", "2", "x", "--timeout", "1"}, KeywordLink{.kind = "2", .text = "x"},
         false, std::chrono::seconds(1)},
        {{"menu", "run", "1", "2"}, MenuRun{.menu = 1, .item = 2}},
        {{"menu", "run", "--text", "sign off"}, MenuRun{.text = "sign off"}},
        {{"menu", "toolbar", "3", "up", "right", "--timeout", "1"},
         MenuToolbar{.icon = 3, .keys = {"up", "right"}}, /*json=*/false, std::chrono::seconds(1)},
    });
}

TEST(MenuCommandLine, RefusesWhatCannotBeMeant) {
    // Refused: link kind 22 (61 and 2 parse), a lone MENU, MENU and ITEM together with --text, a
    // -1 given after --, toolbar with no key or icon 0, and toolbar 3 with only the key left.
    ExpectEachRefused({
        {"keyword", "link", "22", "x"},
        {"keyword", "go"},
        {"menu", "run", "1"},
        {"menu", "run"},
        {"menu", "run", "1", "2", "--text", "x"},
        {"menu", "run", "--", "-1", "2"},
        {"menu", "toolbar", "3"},
        {"menu", "toolbar", "0", "down"},
        {"menu", "toolbar", "3", "left"},
    });
    // The message names both forms menu run accepts.
    EXPECT_EQ(RefusalOf({"menu", "run", "1"}),
              "menu run: give MENU and ITEM, or --text TEXT");
}

}  // namespace
}  // namespace lumivex::cli
