// profile, prefs, account and transfer: members' profiles, the mail preferences, the
// signed-on name and its account, the file-transfer status.
#include "account/account_commands.h"

#include "chatlink/captions.h"
#include "client/account/download_status.h"
#include "client/account/mail_preferences.h"
#include "client/account/master_account.h"
#include "client/account/member_profile.h"
#include "common/act_ending.h"
#include "common/chat_line_status.h"

namespace lumivex::cli {
namespace {

int Run(const ProfileRead& profile_read, CommandContext& context) {
    const auto name = context.ClientArgument(profile_read.name);
    if (!name) return kBadUsage;
    if (const auto no_client = context.NeedClient()) return *no_client;
    const Waited<std::string> profile = ReadMemberProfile(*name, context.limit());
    if (profile.timed_out()) {
        return context.TimedOut("the profile look-up or the client's answer",
                                "the look-up window, if it opened, was closed");
    }
    context.report().JsonText("name", *name);
    context.report().JsonFlag("found", profile.value != kNoProfileText);
    context.report().Text("profile", profile.value);
    return context.Done();
}

int Run(const PrefsSetMail&, CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    return EndByAct(
        SetMailPreferences(context.limit()),
        {.not_there = "the client has no toolbar to open the Preferences window with",
         .waited_for = "the Preferences window or its Mail Preferences dialog",
         .done_before = "no preference was changed (nothing was confirmed); the Preferences "
                        "window, if it opened, was asked to close",
         .not_done = "the press of the dialog's OK did not reach the client: nothing was "
                     "confirmed; the dialog is left open",
         .press = "the press of the Mail Preferences dialog's OK",
         .what_now = "the preferences may have changed: look at them before trying again"},
        context);
}

int Run(const AccountName&, CommandContext& context) {
    const std::string name = ReadSignedOnName();
    if (name.empty()) {
        if (const auto no_client = context.NeedClient()) return *no_client;
        return context.Fail(kNotThere, "no one is signed on (the client shows no welcome window)");
    }
    context.report().Text("name", name);
    return context.Done();
}

int Run(const AccountMaster&, CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    const MasterAccountAnswer answer = TestMasterAccount(context.limit());
    if (answer.outcome != ActOutcome::kDone) {
        return EndByAct(answer.outcome,
                        {.not_there = "the client has no keyword box to open the parental "
                                      "controls with",
                         .waited_for = "the parental controls or their answer",
                         .done_before = "nothing was told to the room; the parental-controls "
                                        "window, if it opened, was asked to close",
                         // The click is posted and the answer read: nothing to be unknown.
                         .not_done = {},
                         .press = {},
                         .what_now = {}},
                        context);
    }
    context.report().Flag("master", answer.master, "master", "not master");
    // With no room open the answer stands alone; a line that may not have been said is
    // the command's result too.
    if (!answer.told || *answer.told == ChatLineOutcome::kSent ||
        *answer.told == ChatLineOutcome::kNoRoom) {
        return context.Done();
    }
    const ChatLineStatus line = StatusOfChatLine(
        *answer.told, static_cast<double>(context.limit().duration.count()) / 1000.0);
    if (const int printed = context.Done(); printed != kDone) return printed;
    return context.Fail(line.status, "the room was not told for sure: " + line.message);
}

int Run(const TransferStatus&, CommandContext& context) {
    if (LocateFileTransferWindow() == nullptr) {
        if (const auto no_client = context.NeedClient()) return *no_client;
        return context.Fail(kNotThere, "no file-transfer window is open in the client");
    }
    context.report().Text("downloading", ReadDownloadStatus());
    return context.Done();
}

}  // namespace

int RunCommand(const AccountRequest& request, CommandContext& context) {
    return std::visit([&context](const auto& command) { return Run(command, context); },
                      request);
}

}  // namespace lumivex::cli
