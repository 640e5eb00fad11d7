/*
 * Sends a parsed client request to the group of command bodies that handles its action. It first
 * installs the message pump hook. It then builds one CommandContext around the request and
 * encoding and passes it to the matching Run…Command function. That function's exit status is
 * returned unchanged.
 */
#include "commands/client_commands.h"

#include "commands/group_commands.h"
#include "platform/message_pump.h"
#include "util/message_pump_hook.h"

namespace lumivex::cli {

int RunClientCommand(const ClientRequest& request, Encoding encoding) {
    // The library's waits keep this program's (windowless) message queue served.
    InstallMessagePump(&PumpMessages);
    // The context keeps a reference to request, so it lives only for this call. It is built once
    // and used by whichever body runs.
    CommandContext context(request, encoding);
    // The switch has no default, so an action value not listed here reaches the kBadUsage failure
    // after it.
    switch (request.action) {
        case ClientAction::kRoomSay:
        case ClientAction::kRoomSayFile:
        case ClientAction::kRoomSayBoldInitials:
        case ClientAction::kRoomCaption:
        case ClientAction::kMembersList:
        case ClientAction::kMembersCount:
        case ClientAction::kIgnoreIndex:
        case ClientAction::kIgnoreName:
        case ClientAction::kIgnoreFirst:
        case ClientAction::kUnignoreFirst:
        case ClientAction::kIgnoreAll: return RunRoomCommand(context);
        case ClientAction::kKeywordGo:
        case ClientAction::kKeywordLink:
        case ClientAction::kMenuRun:
        case ClientAction::kMenuRunText:
        case ClientAction::kMenuToolbar: return RunNavigationCommand(context);
        case ClientAction::kImSend:
        case ClientAction::kImConversation:
        case ClientAction::kImLast:
        case ClientAction::kImSender:
        case ClientAction::kImReply:
        case ClientAction::kImOn:
        case ClientAction::kImOff:
        case ClientAction::kImBuddyName: return RunImCommand(context);
        case ClientAction::kMailSend:
        case ClientAction::kMailForward:
        case ClientAction::kMailClose:
        case ClientAction::kMailErrors: return RunMailCommand(context);
        case ClientAction::kMailboxCount:
        case ClientAction::kMailboxList:
        case ClientAction::kMailboxRead:
        case ClientAction::kMailboxOpen:
        case ClientAction::kMailboxDelete:
        case ClientAction::kMailboxDeleteFrom:
        case ClientAction::kMailboxKeepOnlyFrom:
        case ClientAction::kMailboxDeleteDuplicates: return RunMailboxCommand(context);
        case ClientAction::kProfileRead:
        case ClientAction::kPrefsSetMail:
        case ClientAction::kAccountName:
        case ClientAction::kAccountMaster:
        case ClientAction::kTransferStatus:
        case ClientAction::kClientTree: return RunAccountCommand(context);
    }
    // This fallback returns kBadUsage through the context, so the message carries the command's
    // prefix like any other failure.
    return context.Fail(kBadUsage, "unknown command");
}

}  // namespace lumivex::cli
