// keyword and menu: opening keywords and links, running menu commands.
#include <vector>

#include "client/menus/toolbar_menu.h"
#include "client/menus/keywords.h"
#include "client/menus/menu_commands.h"
#include "commands/group_commands.h"

namespace lumivex::cli {
namespace {

// The text is converted before the client check, so a bad argument is kBadUsage even when no
// client runs.
int Keyword(CommandContext& context) {
    const auto text = context.ClientArgument(context.request().text);
    if (!text) return kBadUsage;
    if (const auto no_client = context.NeedClient()) return *no_client;
    const std::string& link = context.request().link;
    bool typed = false;
    // kKeywordGo types into the keyword box. For kKeywordLink, "21" and "2" pick their own
    // routines, and any other link value falls to GoToLink61.
    if (context.request().action == ClientAction::kKeywordGo) typed = GoToKeyword(*text);
    else if (link == "21") typed = GoToLink21(*text);
    else if (link == "2") typed = GoToLink2(*text);
    else typed = GoToLink61(*text);
    // A false result from any of the four routines is reported as kNotThere.
    if (!typed) return context.Fail(kNotThere, "the client has no keyword box that took the text");
    return context.Done();
}

int Menu(CommandContext& context) {
    const ClientRequest& request = context.request();
    if (const auto no_client = context.NeedClient()) return *no_client;
    // kMenuRunText finds the item by its text; otherwise request.number and request.item pick the
    // menu and the item by position.
    if (request.action == ClientAction::kMenuRunText) {
        const auto text = context.ClientArgument(request.text);
        if (!text) return kBadUsage;
        if (!RunMenuCommandByText(*text)) {
            // The message quotes request.text as typed, not the text converted for the client.
            return context.Fail(kNotThere, "no item of the client's menu bar holds \"" +
                                               request.text + "\", or it could not be run");
        }
        return context.Done();
    }
    if (!RunMenuCommand(request.number, request.item)) {
        return context.Fail(kNotThere, "no plain item at menu " + std::to_string(request.number) +
                                           ", item " + std::to_string(request.item) +
                                           " of the client's menu bar, or it could not be run");
    }
    return context.Done();
}

// Only "up" and "right" are matched; every other name, "down" included, becomes kDown.
VirtualKey KeyNamed(const std::string& name) {
    if (name == "up") return VirtualKey::kUp;
    if (name == "right") return VirtualKey::kRight;
    return VirtualKey::kDown;
}

int Toolbar(CommandContext& context) {
    const ClientRequest& request = context.request();
    if (const auto no_client = context.NeedClient()) return *no_client;
    // The icon is checked before any key is mapped, so a missing icon fails without clicking
    // anything.
    if (ToolbarIcon(request.number) == nullptr) {
        return context.Fail(kNotThere,
                            "the client's toolbar has no icon " + std::to_string(request.number));
    }
    std::vector<VirtualKey> keys;
    for (const std::string& key : request.keys) keys.push_back(KeyNamed(key));
    // A timeout is reported as the icon clicked with no key pressed; any other completion
    // succeeds.
    if (ChooseToolbarMenuEntry(request.number, keys, context.limit()) == Completion::kTimedOut) {
        return context.TimedOut("the icon's pop-up menu",
                                "the icon was clicked and no key was pressed");
    }
    return context.Done();
}

}  // namespace

int RunNavigationCommand(CommandContext& context) {
    switch (context.request().action) {
        case ClientAction::kKeywordGo:
        case ClientAction::kKeywordLink: return Keyword(context);
        case ClientAction::kMenuRun:
        case ClientAction::kMenuRunText: return Menu(context);
        case ClientAction::kMenuToolbar: return Toolbar(context);
        default: break;
    }
    // Any action outside the keyword and menu commands ends as kBadUsage.
    return context.Fail(kBadUsage, "not a keyword or menu command");
}

}  // namespace lumivex::cli
