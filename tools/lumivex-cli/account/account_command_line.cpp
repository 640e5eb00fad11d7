// The command line of the profile, prefs, account and transfer commands.
#include "account/account_command_line.h"

namespace lumivex::cli {

void AddProfileCommands(CLI::App& profile, ParseState& state,
                        const RequestSink<AccountRequest>& chosen) {
    auto [read, member] = AddClientCommand<ProfileRead>(
        state, profile, "read",
        "print the profile of the member NAME (\"< No Profile >\" when there is none)",
        "  lumivex-cli profile read \"Some Member\" --json\n", chosen);
    AddText(read, "NAME", member.name, "the member's screen name")->required();
    AddTimeoutOption(read, state);
    AddJsonOption(read, state);
}

void AddPrefsCommands(CLI::App& prefs, ParseState& state,
                      const RequestSink<AccountRequest>& chosen) {
    auto [mail, _] = AddClientCommand<PrefsSetMail>(
        state, prefs, "set-mail",
        "set the mail preferences: clear check box 1, set box 2, clear box 6, confirm",
        "  lumivex-cli prefs set-mail\n", chosen);
    AddTimeoutOption(mail, state);
}

void AddAccountCommands(CLI::App& account, ParseState& state,
                        const RequestSink<AccountRequest>& chosen) {
    auto [name, _] = AddClientCommand<AccountName>(state, account, "name",
                                                   "print the signed-on screen name",
                                                   "  lumivex-cli account name\n", chosen);
    AddJsonOption(name, state);

    auto [master, __] = AddClientCommand<AccountMaster>(
        state, account, "master",
        "test whether the signed-on name is the account's master name (through the "
        "parental controls), tell the room and print \"master\" or \"not master\"",
        "  lumivex-cli account master --json\n", chosen);
    AddTimeoutOption(master, state);
    AddJsonOption(master, state);
}

void AddTransferCommands(CLI::App& transfer, ParseState& state,
                         const RequestSink<AccountRequest>& chosen) {
    auto [status, _] = AddClientCommand<TransferStatus>(
        state, transfer, "status", "print what the file-transfer window says it is downloading",
        "  lumivex-cli transfer status\n", chosen);
    AddJsonOption(status, state);
}

}  // namespace lumivex::cli
