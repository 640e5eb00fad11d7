#include "account_commands.h"

#include <windows.h>

#include <string_view>

#include "service_windows.h"
#include "command_runner.h"

namespace lumivex::practice {
std::optional<std::intptr_t> RunAccountCommand(ServiceWindows& services,
                                               const CommandFields& command) {
    if (command.empty())
        return std::nullopt;
    const std::string_view name = command[0];
    const std::size_t arguments = command.size() - 1;

    if (name == "profile" || name == "profile-and-box") {
        if (arguments != 2)
            return 0;
        services.SetProfile(command[1], command[2], name == "profile-and-box");
        return 1;
    }
    if (name == "mail-preferences")
        return arguments == 1 && services.SetMailPreferenceStates(command[1]) ? 1 : 0;
    if (name == "master-account") {
        if (arguments != 1 || (command[1] != "0" && command[1] != "1"))
            return 0;
        services.SetMasterAccount(command[1] == "1");
        return 1;
    }
    if (name == "parental-answer") {
        if (arguments != 1)
            return 0;
        services.SetParentalAnswer(command[1]);
        return 1;
    }
    if (name == "file-transfer")
        return arguments == 2 ? WindowResult(services.OpenFileTransfer(command[1], command[2])) : 0;
    if (name == "client-opens") {
        if (arguments != 1)
            return 0;
        if (command[1] == "profile-lookup") {
            services.OpenProfileLookup();
        } else if (command[1] == "preferences") {
            services.OpenPreferences();
        } else if (command[1] == "parental-controls") {
            services.OpenParentalControls();
        } else {
            return 0;
        }
        return 1;
    }
    return std::nullopt;
}

}  // namespace lumivex::practice
