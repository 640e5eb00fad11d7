#include "command_tree.h"

#include "exit_status.h"

namespace lumivex::cli {

CLI::App* AddGroup(CLI::App& parent, ParseState& state, const std::string& name,
                   const std::string& description) {
    CLI::App* group = parent.add_subcommand(name, description);
    group->require_subcommand(1);
    group->footer("Run lumivex-cli " + name + " COMMAND --help for a command's options.");
    return state.Wants(name) ? group : nullptr;
}

CLI::App* AddClientCommand(ParseState& state, CLI::App& group, const std::string& name,
                           const std::string& description, ClientAction action,
                           const std::string& examples,
                           std::function<std::string(ClientRequest&)> finish) {
    CLI::App* command = group.add_subcommand(name, description);
    command->group("Commands");
    command->footer("examples:\n" + examples + "\n" + kExitStatusHelp);
    AddEncodingOption(*command, state);
    state.leaves[command] = ClientLeaf{action, std::move(finish)};
    return command;
}

void Exclusive(ParseState& state, const CLI::Option* a, const CLI::Option* b) {
    state.exclusive.emplace_back(a, b);
}

void AddEncodingOption(CLI::App& command, ParseState& state) {
    command.add_option("--encoding", state.encoding,
                       "how the terminal writes text: utf-8 or windows-1252 (default: from "
                       "the locale; the client's code page is Windows-1252)")
        ->type_name("NAME")
        ->check(CLI::IsMember({"utf-8", "utf8", "windows-1252", "cp1252"}).description(""));
}

void AddTimeoutOption(CLI::App& command, ParseState& state) {
    command.add_option("--timeout", state.timeout_seconds,
                       "give up waiting on the client after SECONDS (default 30; exit status 4)")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.001, 86400.0).description(""));
}

void AddJsonOption(CLI::App& command, ParseState& state) {
    command.add_flag("--json", state.options.client.json,
                     "print one JSON object (names, rows with their fields, counts)");
}

void AddMailListOptions(CLI::App& command, ParseState& state, bool pages) {
    MailListChoice& list = state.options.client.list;
    CLI::Option* saved = command.add_flag(
        "--saved", list.saved, "the \"Incoming/Saved Mail\" window instead of the mailbox");
    if (pages) {
        const CLI::Option* page =
            command
                .add_option("--page", list.page,
                            "the mailbox window's tab page, 1 to 3 (default 1: new mail)")
                ->type_name("N")
                ->check(CLI::Range(1, 3).description(""));
        Exclusive(state, page, saved);
    }
}

CLI::Option* AddText(CLI::App& command, const std::string& name, std::string& into,
                     const std::string& description) {
    return command.add_option(name, into, description)->type_name("");
}

CLI::Option* AddNumber(CLI::App& command, const std::string& name, int& into,
                       const std::string& description) {
    return command.add_option(name, into, description)->type_name("");
}

}  // namespace lumivex::cli
