// im: sending, reading and answering instant messages, and switching them on and off.
#include "client/im/send_instant_message.h"
#include "client/im/buddy_list.h"
#include "client/im/instant_message_switches.h"
#include "client/im/instant_messages.h"
#include "commands/group_commands.h"

namespace lumivex::cli {
namespace {

// When the instant-message window is missing, a missing client is reported first (NeedClient's
// kNotThere). A user whose client is not running is therefore not told to open a window in it.
int NoInstantMessageWindow(CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    return context.Fail(kNotThere, "no instant-message window is open in the client");
}

// Both arguments are converted to the client's code page before the client check, so a bad
// argument is a usage error even when no client runs. ClientArgument has already printed why.
int ImSend(CommandContext& context) {
    const auto name = context.ClientArgument(context.request().recipient);
    if (!name) return kBadUsage;
    const auto message = context.ClientArgument(context.request().text);
    if (!message) return kBadUsage;
    if (const auto no_client = context.NeedClient()) return *no_client;
    // Only a timeout counts as a failure here; any other Completion ends with Done.
    if (SendInstantMessage(*name, *message, context.limit()) == Completion::kTimedOut) {
        return context.TimedOut(
            "the instant-message window or the client's answer to the send",
            "the message may or may not have gone out; a window this command opened was asked "
            "to close");
    }
    return context.Done();
}

int Read(CommandContext& context) {
    if (LocateInstantMessageWindow() == nullptr) return NoInstantMessageWindow(context);
    ClientReport& report = context.report();
    // kImConversation reports the whole text, and kImLast reports the sender and the last message.
    // kImSender falls to default and reports the sender alone.
    switch (context.request().action) {
        case ClientAction::kImConversation:
            report.Text("conversation", ReadInstantMessageText());
            break;
        case ClientAction::kImLast:
            report.JsonText("sender", ReadInstantMessageSender());
            report.Text("message", ReadLastInstantMessage());
            break;
        default:
            report.Text("sender", ReadInstantMessageSender());
            break;
    }
    return context.Done();
}

int Reply(CommandContext& context) {
    const auto text = context.ClientArgument(context.request().text);
    if (!text) return kBadUsage;
    // The window is looked for only after the text converts, so a bad argument is kBadUsage
    // whether or not a window is open.
    if (LocateInstantMessageWindow() == nullptr) return NoInstantMessageWindow(context);
    // kDone succeeds and kNotDone means the answer did not go (kFailed). kUnknown breaks out to
    // the kUnknown message below, because the send may still happen.
    switch (ReplyToInstantMessage(*text, context.limit())) {
        case PressOutcome::kDone: return context.Done();
        case PressOutcome::kNotDone:
            return context.Fail(kFailed, "the answer was not sent: it or the press of send did "
                                         "not reach the window, or it is still in the box");
        case PressOutcome::kUnknown: break;
    }
    return context.Fail(kUnknown, context.MayHaveHappened(
                                      "the press of send", "the answer may still go: look in "
                                                           "the window before sending it again"));
}

int Switch(CommandContext& context) {
    // Any action other than kImOn, which here means kImOff, switches instant messages off.
    const bool on = context.request().action == ClientAction::kImOn;
    const auto name = context.ClientArgument(context.request().recipient);
    if (!name) return kBadUsage;
    if (const auto no_client = context.NeedClient()) return *no_client;
    Completion completion;
    // An empty recipient uses the switch without a name; a given name uses the per-name variant
    // with the same limit.
    if (name->empty()) {
        completion = on ? InstantMessagesOn(context.limit()) : InstantMessagesOff(context.limit());
    } else {
        completion = on ? InstantMessagesOnFor(*name, context.limit())
                        : InstantMessagesOffFor(*name, context.limit());
    }
    if (completion == Completion::kTimedOut) {
        return context.TimedOut("the instant-message window or the client's answer",
                                "the switch may or may not have gone out");
    }
    return context.Done();
}

int BuddyName(CommandContext& context) {
    // Unlike the other bodies, this one does not call NeedClient, so a missing client is reported
    // as the buddy list not being open.
    if (LocateBuddyListWindow() == nullptr) {
        return context.Fail(kNotThere, "the messenger's buddy list is not open");
    }
    context.report().Text("name", ReadBuddyListName());
    return context.Done();
}

}  // namespace

int RunImCommand(CommandContext& context) {
    switch (context.request().action) {
        case ClientAction::kImSend: return ImSend(context);
        case ClientAction::kImConversation:
        case ClientAction::kImLast:
        case ClientAction::kImSender: return Read(context);
        case ClientAction::kImReply: return Reply(context);
        case ClientAction::kImOn:
        case ClientAction::kImOff: return Switch(context);
        case ClientAction::kImBuddyName: return BuddyName(context);
        default: break;
    }
    // Any action outside the im group ends as kBadUsage.
    return context.Fail(kBadUsage, "not an im command");
}

}  // namespace lumivex::cli
