#pragma once
// How the command line is put together from CLI11 pieces; shared by the files that
// declare the commands (cli_options.cpp, client_command_line.cpp, mail_command_line.cpp).
#include <CLI/CLI.hpp>

#include <functional>
#include <map>
#include <string>

#include "cli_options.h"

namespace lumivex::cli {

// A client command at the end of the command words ("mailbox list"): its action and a
// check run after parsing, which may refine the request and returns an error (empty: ok).
struct ClientLeaf {
    ClientAction action;
    std::function<std::string(ClientRequest&)> finish;
};

// Everything the parse writes into, alive while the CLI11 tree is.
struct ParseState {
    Options options;
    // Raw values checked after parsing.
    std::string colors, palette, style = "normal", encoding, show;
    int preset = 0, two_tone = 0;
    bool wavy_text = false;
    // --format, --blend, --hue, --max-length, --max-bytes (format_options.cpp).
    std::string format = "chat", blend = "rgb", hue;
    std::size_t max_length = 0, max_bytes = 0;
    bool bold_initials = false;   // room say --bold-initials
    std::string said = "ignored"; // ignore first --say
    std::vector<std::string> positional;
    double timeout_seconds = 30.0;
    std::map<const CLI::App*, ClientLeaf> leaves;
    // The command the arguments name (their first word); empty: build every command. Only
    // its commands and options are built, which keeps a parse short (CLI11 builds slowly).
    std::string named;
    bool Wants(const std::string& command) const { return named.empty() || named == command; }
    // Pairs of options that cannot be given together (checked after parsing, so that the
    // help stays plain).
    std::vector<std::pair<const CLI::Option*, const CLI::Option*>> exclusive;
};

// Records that `a` and `b` cannot be given together.
void Exclusive(ParseState& state, const CLI::Option* a, const CLI::Option* b);

// A group of commands ("mailbox"), which needs one of its commands. Returns the group to
// add its commands to, or nullptr when the arguments name another command (the group is
// there all the same, for the main help and the check of the command words).
CLI::App* AddGroup(CLI::App& parent, ParseState& state, const std::string& name,
                   const std::string& description);

// A client command in a group: its leaf is registered, it takes --encoding, and its help
// ends with the examples and the exit statuses.
CLI::App* AddClientCommand(ParseState& state, CLI::App& group, const std::string& name,
                           const std::string& description, ClientAction action,
                           const std::string& examples,
                           std::function<std::string(ClientRequest&)> finish = {});

// The options most commands share.
void AddEncodingOption(CLI::App& command, ParseState& state);
void AddTimeoutOption(CLI::App& command, ParseState& state);  // --timeout SECONDS
void AddJsonOption(CLI::App& command, ParseState& state);     // --json
// --page N / --saved: which mail list (page 1 by default).
void AddMailListOptions(CLI::App& command, ParseState& state, bool pages);

// A positional argument shown in the help under NAME, stored as text.
CLI::Option* AddText(CLI::App& command, const std::string& name, std::string& into,
                     const std::string& description);
// A whole-number positional argument.
CLI::Option* AddNumber(CLI::App& command, const std::string& name, int& into,
                       const std::string& description);

// The client command groups.
void AddRoomCommands(CLI::App& app, ParseState& state);      // room, members, ignore
void AddNavigationCommands(CLI::App& app, ParseState& state);// keyword, menu, im
void AddMailCommands(CLI::App& app, ParseState& state);      // mail, mailbox
void AddAccountCommands(CLI::App& app, ParseState& state);   // profile, prefs, account, transfer

}  // namespace lumivex::cli
