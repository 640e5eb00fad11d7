#include "common/command_tree.h"

#include <chrono>

#include "common/exit_status.h"

namespace lumivex::cli {

std::optional<Encoding> ParseState::ChosenEncoding() const {
    if (encoding.empty()) return std::nullopt;
    return encoding.starts_with("utf") ? Encoding::kUtf8 : Encoding::kWindows1252;
}

WaitLimit ParseState::ChosenLimit() const {
    return WaitLimit{std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(timeout_seconds))};
}

void Exclusive(ParseState& state, const CLI::Option* a, const CLI::Option* b) {
    state.exclusive.emplace_back(a, b);
}

CLI::App* AddGroupCommand(CLI::App& app, ParseState& state, const std::string& name,
                          const std::string& description) {
    CLI::App* group = app.add_subcommand(name, description);
    group->group("Client commands");
    group->require_subcommand(1);
    group->footer("Run lumivex-cli " + name + " COMMAND --help for a command's options.");
    return state.Wants(name) ? group : nullptr;
}

CLI::App& AddClientCommandLine(ParseState& state, CLI::App& group, const std::string& name,
                               const std::string& description, const std::string& examples) {
    CLI::App* command = group.add_subcommand(name, description);
    command->group("Commands");
    command->footer("examples:\n" + examples + "\n" + kExitStatusHelp);
    AddEncodingOption(*command, state);
    return *command;
}

void AddCheck(ParseState& state, const CLI::App& command, std::function<std::string()> check) {
    std::function<std::string()>& finish = state.finish[&command];
    finish = [check = std::move(check), hand_on = std::move(finish)] {
        if (std::string error = check(); !error.empty()) return error;
        return hand_on ? hand_on() : std::string();
    };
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
    command.add_flag("--json", state.json,
                     "print one JSON object (names, rows with their fields, counts)");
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
