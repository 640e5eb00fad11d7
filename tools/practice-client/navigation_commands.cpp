/*
 * Runs three control commands: two set fault switches on the desktop, and one shows the client's
 * message box. A command with the wrong number of fields gives 0, and a name this file does not
 * know gives std::nullopt, so the caller can try another runner.
 */
#include "navigation_commands.h"

#include <string_view>

#include "desktop.h"
#include "command_runner.h"

namespace lumivex::practice {
namespace {

}  // namespace

std::optional<std::intptr_t> RunNavigationCommand(Desktop& desktop, const CommandFields& command) {
    if (command.empty())
        return std::nullopt;
    const std::string_view name = command[0];
    const std::size_t arguments = command.size() - 1;
    if (name == "im-unreachable") {
        if (arguments != 1)
            return 0;
        desktop.faults().unreachable_recipients.insert(command[1]);
        return 1;
    }
    if (name == "im-recaption") {
        // Only the exact texts "0" and "1" are accepted; "true" or "01" gives 0.
        if (arguments != 1 || (command[1] != "0" && command[1] != "1"))
            return 0;
        desktop.faults().recaption_sent_instant_message = command[1] == "1";
        return 1;
    }
    if (name == "message-box")
        return arguments == 1 ? WindowResult(desktop.ShowClientMessageBox(command[1])) : 0;
    return std::nullopt;
}

}  // namespace lumivex::practice
