/*
 * Dispatches the instant-message control commands on their first field, counting the rest as
 * arguments. The two setting commands only change the desktop's faults() switches, which the
 * window code reads when the client answers. The window commands go through ServiceWindows, and
 * WindowResult turns the window they give into the result.
 */
#include "im_commands.h"

#include <string_view>

#include "desktop.h"
#include "service_windows.h"
#include "command_runner.h"

namespace lumivex::practice {
std::optional<std::intptr_t> RunImCommand(Desktop& desktop, const CommandFields& command) {
    if (command.empty())
        return std::nullopt;
    const std::string_view name = command[0];
    const std::size_t arguments = command.size() - 1;
    if (name == "im-unreachable") {
        // A known name with the wrong arguments answers 0, not nullopt, so the caller doesn't
        // treat it as an unknown command.
        if (arguments != 1)
            return 0;
        desktop.faults().unreachable_recipients.insert(command[1]);
        return 1;
    }
    if (name == "im-recaption") {
        if (arguments != 1 || (command[1] != "0" && command[1] != "1"))
            return 0;
        desktop.faults().recaption_sent_instant_message = command[1] == "1";
        return 1;
    }
    ServiceWindows& services = desktop.services();
    if (name == "instant-message") {
        // One argument finds or opens the window with an empty sender and message; two arguments,
        // e.g. "instant-message Bob hi", answer 0.
        if (arguments == 1)
            return WindowResult(services.InstantMessage(command[1], "", ""));
        if (arguments == 3)
            return WindowResult(services.InstantMessage(command[1], command[2], command[3]));
        return 0;
    }
    if (name == "buddy-list")
        return arguments == 1 ? WindowResult(services.ShowBuddyList(command[1])) : 0;
    if (name == "close-buddy-list")
        return arguments == 0 && services.CloseBuddyList() ? 1 : 0;
    return std::nullopt;
}

}  // namespace lumivex::practice
