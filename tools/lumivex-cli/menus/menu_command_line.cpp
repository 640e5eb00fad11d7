// The command line of the keyword and menu commands.
#include "menus/menu_command_line.h"

namespace lumivex::cli {

void AddKeywordCommands(CLI::App& keyword, ParseState& state,
                        const RequestSink<MenuRequest>& chosen) {
    auto [go, going] = AddClientCommand<KeywordGo>(
        state, keyword, "go", "type TEXT into the keyword box and press Enter",
        "  lumivex-cli keyword go \"news\"\n"
        "  lumivex-cli keyword go \"aol://9293:Some Member\"\n",
        chosen);
    AddText(go, "TEXT", going.text, "the keyword or aol:// link")->required();
    AddTimeoutOption(go, state);  // a client busy with Enter is waited for

    auto [link, linked] = AddClientCommand<KeywordLink>(
        state, keyword, "link",
        "open one of the library's links: aol://2719:KIND-2-TEXT (KIND 21, 2 or 61)",
        "  lumivex-cli keyword link 21 \"Town Square\"\n", chosen);
    AddText(link, "KIND", linked.kind, "21, 2 or 61")
        ->required()
        ->check(CLI::IsMember({"21", "2", "61"}).description(""));
    AddText(link, "TEXT", linked.text, "the text behind the link's prefix")->required();
    AddTimeoutOption(link, state);
}

void AddMenuCommands(CLI::App& menu, ParseState& state, const RequestSink<MenuRequest>& chosen) {
    auto [run, item] = AddClientCommand<MenuRun>(
        state, menu, "run",
        "run a command of the client's menu bar, by position (from 0) or by a part of its "
        "text (letter case ignored)",
        "  lumivex-cli menu run 0 0          # the first item of the first menu\n"
        "  lumivex-cli menu run --text \"sign off\"\n",
        chosen);
    const CLI::Option* menu_position =
        AddNumber(run, "MENU", item.menu, "the drop-down menu's position, from 0");
    const CLI::Option* item_position =
        AddNumber(run, "ITEM", item.item, "the item's position in it, from 0");
    const CLI::Option* text =
        run.add_option("--text", item.text, "the first item whose text holds TEXT")
            ->type_name("TEXT");
    Exclusive(state, menu_position, text);
    AddCheck(state, run, [menu_position, item_position, text, &request = item] {
        if (text->count() > 0) return std::string();
        if (menu_position->count() == 0 || item_position->count() == 0) {
            return std::string("give MENU and ITEM, or --text TEXT");
        }
        if (request.menu < 0 || request.item < 0) return std::string("positions count from 0");
        return std::string();
    });

    auto [toolbar, entry] = AddClientCommand<MenuToolbar>(
        state, menu, "toolbar",
        "choose an entry of a toolbar icon's pop-up menu with the keyboard: the keys, then "
        "Enter",
        "  lumivex-cli menu toolbar 3 down down      # icon 3's second entry\n"
        "  lumivex-cli menu toolbar 3 up right       # the last entry's submenu, first entry\n",
        chosen);
    AddNumber(toolbar, "ICON", entry.icon, "the toolbar icon, from 1")
        ->required()
        ->check(CLI::PositiveNumber.description(""));
    toolbar.add_option("KEYS", entry.keys, "down, up or right, as many as needed")
        ->type_name("")
        ->required()
        ->check(CLI::IsMember({"down", "up", "right"}).description(""));
    AddTimeoutOption(toolbar, state);
}

}  // namespace lumivex::cli
