#include "run_client_command.h"

#include "account/account_commands.h"
#include "im/im_commands.h"
#include "mail/mail_commands.h"
#include "mailbox/mailbox_commands.h"
#include "menus/menu_commands.h"
#include "platform/message_pump.h"
#include "room/room_commands.h"
#include "tree/tree_commands.h"
#include "util/message_pump_hook.h"

namespace lumivex::cli {

int RunClientCommand(const ClientCommand& command) {
    // The library's waits keep this program's (windowless) message queue served.
    InstallMessagePump(&PumpMessages);
    CommandContext context(command.call);
    // Each folder's RunCommand takes its own request type.
    return std::visit([&context](const auto& request) { return RunCommand(request, context); },
                      command.request);
}

}  // namespace lumivex::cli
