// im: sending, reading and answering instant messages, and switching them on and off.
#include "im/im_commands.h"

#include "client/im/buddy_list.h"
#include "client/im/instant_message_switches.h"
#include "client/im/instant_messages.h"
#include "client/im/send_instant_message.h"
#include "common/act_ending.h"
#include "common/standard_error_note.h"

namespace lumivex::cli {
namespace {

int NoInstantMessageWindow(CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    return context.Fail(kNotThere, "no instant-message window is open in the client");
}

// How a message (or a switch, `what`) sent through the "Send Instant Message" window ended.
int EndSend(ActOutcome sent, const std::string& what, CommandContext& context) {
    return EndByAct(
        sent,
        {.not_there = "the client has no keyword box to open the instant-message window with",
         .waited_for = "the instant-message window",
         .done_before = "the " + what + " was not sent; a window this command opened was asked "
                        "to close",
         .not_done = "the client did not send the " + what +
                     " (it answered with its message box, or the press did not reach it)",
         .press = "the press of send",
         .what_now = "the " + what + " may still go: look in the client before sending it "
                     "again"},
        context);
}

int Run(const ImSend& send, CommandContext& context) {
    const auto name = context.ClientArgument(send.name);
    if (!name) return kBadUsage;
    const auto message = context.MultiLineArgument(send.message);
    if (!message) return kBadUsage;
    if (const auto no_client = context.NeedClient()) return *no_client;
    return EndSend(SendInstantMessage(*name, *message, context.limit()), "message", context);
}

int Run(const ImRead& read, CommandContext& context) {
    if (LocateInstantMessageWindow() == nullptr) return NoInstantMessageWindow(context);
    ClientReport& report = context.report();
    switch (read.part) {
        case ImPart::kConversation:
            report.Text("conversation", ReadInstantMessageText());
            break;
        case ImPart::kLastMessage:
            report.JsonText("sender", ReadInstantMessageSender());
            report.Text("message", ReadLastInstantMessage());
            break;
        case ImPart::kSender:
            report.Text("sender", ReadInstantMessageSender());
            break;
    }
    return context.Done();
}

int Run(const ImReply& reply, CommandContext& context) {
    const auto text = context.MultiLineArgument(reply.text);
    if (!text) return kBadUsage;
    if (LocateInstantMessageWindow() == nullptr) return NoInstantMessageWindow(context);
    const InstantMessageReply answered = ReplyToInstantMessage(*text, context.limit());
    if (answered.end == ReplyEnd::kNoWindow) return NoInstantMessageWindow(context);
    // The conversation is a window the user opened: say which one was answered in.
    Note("im reply", "the instant-message window \"" + answered.window + "\"");
    switch (answered.end) {
        case ReplyEnd::kSent: return context.Done();
        case ReplyEnd::kNotSent:
            return context.Fail(kFailed, "the answer was not sent: it or the press of send did "
                                         "not reach the window");
        case ReplyEnd::kBoxInUse:
            return context.Fail(kFailed, "the answer was not sent: the window's answer box "
                                         "already holds text; it is left as it is");
        case ReplyEnd::kNoWindow:
        case ReplyEnd::kMaybeSent: break;
    }
    return context.Fail(kUnknown, context.MayHaveHappened(
                                      "the press of send", "the answer may still go: look in "
                                                           "the window before sending it again"));
}

int Run(const ImSwitch& change, CommandContext& context) {
    const bool on = change.on;
    const auto name = context.ClientArgument(change.name);
    if (!name) return kBadUsage;
    if (const auto no_client = context.NeedClient()) return *no_client;
    ActOutcome sent;
    if (name->empty()) {
        sent = on ? InstantMessagesOn(context.limit()) : InstantMessagesOff(context.limit());
    } else {
        sent = on ? InstantMessagesOnFor(*name, context.limit())
                  : InstantMessagesOffFor(*name, context.limit());
    }
    return EndSend(sent, "switch", context);
}

int Run(const ImBuddyName&, CommandContext& context) {
    if (LocateBuddyListWindow() == nullptr) {
        return context.Fail(kNotThere, "the messenger's buddy list is not open");
    }
    context.report().Text("name", ReadBuddyListName());
    return context.Done();
}

}  // namespace

int RunCommand(const ImRequest& request, CommandContext& context) {
    return std::visit([&context](const auto& command) { return Run(command, context); },
                      request);
}

}  // namespace lumivex::cli
