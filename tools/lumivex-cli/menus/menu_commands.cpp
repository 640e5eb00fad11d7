// keyword and menu: opening keywords and links, running menu commands.
#include "menus/menu_commands.h"

#include <vector>

#include "client/menus/keywords.h"
#include "common/act_ending.h"
#include "client/menus/menu_commands.h"
#include "client/menus/toolbar_menu.h"

namespace lumivex::cli {
namespace {

int EndKeyword(ActOutcome entered, CommandContext& context) {
    return EndByAct(
        entered,
        {.not_there = "the client has no keyword box",
         .waited_for = "the client to take the text in its keyword box",
         .done_before = "Enter was not pressed: nothing was opened",
         .not_done = "Enter did not reach the keyword box: nothing was opened",
         .press = "Enter in the keyword box",
         .what_now = "what it opens may still come: look before trying again"},
        context);
}

int Run(const KeywordGo& keyword, CommandContext& context) {
    const auto text = context.ClientArgument(keyword.text);
    if (!text) return kBadUsage;
    if (const auto no_client = context.NeedClient()) return *no_client;
    return EndKeyword(GoToKeyword(*text, context.limit()), context);
}

int Run(const KeywordLink& link, CommandContext& context) {
    const auto text = context.ClientArgument(link.text);
    if (!text) return kBadUsage;
    if (const auto no_client = context.NeedClient()) return *no_client;
    if (link.kind == "21") return EndKeyword(GoToLink21(*text, context.limit()), context);
    if (link.kind == "2") return EndKeyword(GoToLink2(*text, context.limit()), context);
    return EndKeyword(GoToLink61(*text, context.limit()), context);
}

int Run(const MenuRun& run, CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    if (run.text) {
        const auto text = context.ClientArgument(*run.text);
        if (!text) return kBadUsage;
        if (!RunMenuCommandByText(*text)) {
            return context.Fail(kNotThere, "no item of the client's menu bar holds \"" +
                                               *run.text + "\", or it could not be run");
        }
        return context.Done();
    }
    if (!RunMenuCommand(run.menu, run.item)) {
        return context.Fail(kNotThere, "no plain item at menu " + std::to_string(run.menu) +
                                           ", item " + std::to_string(run.item) +
                                           " of the client's menu bar, or it could not be run");
    }
    return context.Done();
}

VirtualKey KeyNamed(const std::string& name) {
    if (name == "up") return VirtualKey::kUp;
    if (name == "right") return VirtualKey::kRight;
    return VirtualKey::kDown;
}

int Run(const MenuToolbar& toolbar, CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    if (ToolbarIcon(toolbar.icon) == nullptr) {
        return context.Fail(kNotThere,
                            "the client's toolbar has no icon " + std::to_string(toolbar.icon));
    }
    std::vector<VirtualKey> keys;
    for (const std::string& key : toolbar.keys) keys.push_back(KeyNamed(key));
    if (ChooseToolbarMenuEntry(toolbar.icon, keys, context.limit()) == Completion::kTimedOut) {
        return context.TimedOut("the icon's pop-up menu",
                                "the icon was clicked and no key was pressed");
    }
    return context.Done();
}

}  // namespace

int RunCommand(const MenuRequest& request, CommandContext& context) {
    return std::visit([&context](const auto& command) { return Run(command, context); },
                      request);
}

}  // namespace lumivex::cli
