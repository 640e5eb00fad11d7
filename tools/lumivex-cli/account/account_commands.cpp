// profile, prefs, account and transfer: members' profiles, the mail preferences, the
// signed-on name and its account, the file-transfer status.
#include "account/account_commands.h"

#include "chatlink/captions.h"
#include "client/account/download_status.h"
#include "client/account/mail_preferences.h"
#include "client/account/master_account.h"
#include "client/account/member_profile.h"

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
    if (SetMailPreferences(context.limit()) == Completion::kTimedOut) {
        return context.TimedOut("the Preferences window or its Mail Preferences dialog",
                                "no preference was changed; the Preferences window, if it "
                                "opened, was closed");
    }
    return context.Done();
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
    const Waited<bool> master = TestMasterAccount(context.limit());
    if (master.timed_out()) {
        return context.TimedOut("the parental controls or their answer",
                                "nothing was told to the room; the parental-controls window, if "
                                "it opened, was asked to close");
    }
    context.report().Flag("master", master.value, "master", "not master");
    return context.Done();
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
