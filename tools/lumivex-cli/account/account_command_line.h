#pragma once
#include "account/account_requests.h"
#include "common/command_tree.h"

namespace lumivex::cli {

// The commands of the profile, prefs, account and transfer groups.
void AddProfileCommands(CLI::App& profile, ParseState& state,
                        const RequestSink<AccountRequest>& chosen);
void AddPrefsCommands(CLI::App& prefs, ParseState& state,
                      const RequestSink<AccountRequest>& chosen);
void AddAccountCommands(CLI::App& account, ParseState& state,
                        const RequestSink<AccountRequest>& chosen);
void AddTransferCommands(CLI::App& transfer, ParseState& state,
                         const RequestSink<AccountRequest>& chosen);

}  // namespace lumivex::cli
