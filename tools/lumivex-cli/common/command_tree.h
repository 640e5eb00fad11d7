#pragma once
// How the command line is put together from CLI11 pieces: the parse's shared state, and
// the pieces every command folder builds its commands from.
#include <CLI/CLI.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/encoding.h"
#include "util/wait_limit.h"

namespace lumivex::cli {

// Where a folder hands the request of the command that parsing chose: the folder's own
// request type, which the caller keeps.
template <typename Request>
using RequestSink = std::function<void(Request)>;

// Everything the parse writes into, alive while the CLI11 tree is.
struct ParseState {
    // The options many commands share.
    std::string encoding;           // --encoding
    double timeout_seconds = 30.0;  // --timeout
    bool json = false;              // --json

    // The command the arguments name (their first word); empty: build every command. Only
    // its commands and options are built, which keeps a parse short (CLI11 builds slowly).
    std::string named;
    bool Wants(const std::string& command) const { return named.empty() || named == command; }

    // For each command that can be chosen: what runs once parsing chose it. It checks what
    // the options could not check alone (returning the error; empty: fine) and hands the
    // command's request on.
    std::map<const CLI::App*, std::function<std::string()>> finish;

    // Pairs of options that cannot be given together (checked after parsing, so that the
    // help stays plain).
    std::vector<std::pair<const CLI::Option*, const CLI::Option*>> exclusive;

    // A value that the options fill while parsing, kept as long as the parse.
    template <typename T>
    T& Keep(T initial = {}) {
        auto kept = std::make_shared<T>(std::move(initial));
        T& value = *kept;
        kept_.push_back(std::move(kept));
        return value;
    }

    // The shared options as given.
    std::optional<Encoding> ChosenEncoding() const;
    WaitLimit ChosenLimit() const;

  private:
    std::vector<std::shared_ptr<void>> kept_;
};

// Records that `a` and `b` cannot be given together.
void Exclusive(ParseState& state, const CLI::Option* a, const CLI::Option* b);

// A group of commands ("mailbox"), which needs one of its commands; `add_commands`
// adds them when the arguments name the group (or name no command). The group itself is
// always there, for the main help and the check of the command words.
template <typename Request>
void AddGroup(CLI::App& app, ParseState& state, const std::string& name,
              const std::string& description,
              void (*add_commands)(CLI::App&, ParseState&, const RequestSink<Request>&),
              const std::type_identity_t<RequestSink<Request>>& chosen);

// A command of a group and the request its options fill.
template <typename Request>
struct AddedCommand {
    CLI::App& command;
    Request& request;
};

// A client command in a group: it takes --encoding, its help ends with the examples and
// the exit statuses, and once parsing chose it, its request goes to `chosen` as the
// group's request type.
template <typename Request, typename GroupRequest>
AddedCommand<Request> AddClientCommand(ParseState& state, CLI::App& group,
                                       const std::string& name, const std::string& description,
                                       const std::string& examples,
                                       const RequestSink<GroupRequest>& chosen);

// A check of a chosen command, run before its request is handed on: returns an error
// (empty: fine). The request may still be refined here.
void AddCheck(ParseState& state, const CLI::App& command, std::function<std::string()> check);

// The options most commands share.
void AddEncodingOption(CLI::App& command, ParseState& state);
void AddTimeoutOption(CLI::App& command, ParseState& state);  // --timeout SECONDS
void AddJsonOption(CLI::App& command, ParseState& state);     // --json

// A positional argument shown in the help under NAME, stored as text.
CLI::Option* AddText(CLI::App& command, const std::string& name, std::string& into,
                     const std::string& description);
// A whole-number positional argument.
CLI::Option* AddNumber(CLI::App& command, const std::string& name, int& into,
                       const std::string& description);

// --- the templates' bodies ------------------------------------------------------------

CLI::App* AddGroupCommand(CLI::App& app, ParseState& state, const std::string& name,
                          const std::string& description);
CLI::App& AddClientCommandLine(ParseState& state, CLI::App& group, const std::string& name,
                               const std::string& description, const std::string& examples);

template <typename Request>
void AddGroup(CLI::App& app, ParseState& state, const std::string& name,
              const std::string& description,
              void (*add_commands)(CLI::App&, ParseState&, const RequestSink<Request>&),
              const std::type_identity_t<RequestSink<Request>>& chosen) {
    if (CLI::App* group = AddGroupCommand(app, state, name, description)) {
        add_commands(*group, state, chosen);
    }
}

template <typename Request, typename GroupRequest>
AddedCommand<Request> AddClientCommand(ParseState& state, CLI::App& group,
                                       const std::string& name, const std::string& description,
                                       const std::string& examples,
                                       const RequestSink<GroupRequest>& chosen) {
    CLI::App& command = AddClientCommandLine(state, group, name, description, examples);
    Request& request = state.Keep<Request>();
    state.finish[&command] = [&request, chosen] {
        chosen(GroupRequest(request));
        return std::string();
    };
    return {command, request};
}

}  // namespace lumivex::cli
