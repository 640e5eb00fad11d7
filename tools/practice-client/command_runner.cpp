/*
 * Dispatches one control command. The instant-message, account and mail handlers are tried first,
 * and each returns a result only for commands it takes. The desktop and fault commands are then
 * matched by name and exact argument count. Fault commands only write into the desktop's Faults,
 * which the matching actions read when they happen; "hang" goes through the control channel so
 * that the answer still reaches its sender. Any name or argument count not matched falls through
 * to 0.
 */
#include "command_runner.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "control_channel.h"
#include "desktop.h"
#include "mail_commands.h"
#include "account_commands.h"
#include "im_commands.h"

namespace lumivex::practice {
namespace {

// The whole field must be decimal digits that fit an unsigned; "", "12a", "-1" and values past the
// maximum all give nullopt.
std::optional<unsigned> ParseUnsigned(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A start past the end yields an empty list instead of an invalid iterator, so "open-room" with
// only a caption opens a room with no members.
std::vector<std::string> Rest(const CommandFields& command, std::size_t from) {
    return {command.begin() + static_cast<std::ptrdiff_t>(std::min(from, command.size())),
            command.end()};
}

}  // namespace

std::intptr_t RunCommand(Desktop& desktop, ControlChannel& control, const CommandFields& command) {
    if (command.empty())
        return 0;
    const std::string_view name = command[0];
    // command is nonempty here, so this does not wrap.
    const std::size_t arguments = command.size() - 1;
    Faults& faults = desktop.faults();
    // The first handler to recognise a name wins, so a name one of them takes never reaches the
    // checks below.
    if (const auto result = RunImCommand(desktop, command))
        return *result;
    if (const auto result = RunAccountCommand(desktop.services(), command))
        return *result;
    if (const auto result = RunMailCommand(desktop.mail(), command))
        return *result;

    if (name == "message-box" && arguments == 1)
        return WindowResult(desktop.ShowClientMessageBox(command[1]));
    if (name == "reset" && arguments == 0) {
        desktop.Reset();
        return 1;
    }
    if (name == "sample" && arguments <= 1) {
        desktop.OpenSample(arguments == 1 ? command[1] : "Practice Pal");
        return 1;
    }
    if (name == "sign-on" && arguments == 1)
        return WindowResult(desktop.SignOn(command[1]));
    if (name == "sign-off" && arguments == 0) {
        desktop.SignOff();
        return 1;
    }
    if (name == "open-room" && arguments >= 1) {
        return WindowResult(desktop.OpenRoom(command[1], Rest(command, 2)));
    }
    if (name == "set-people" && arguments >= 1) {
        return desktop.SetPeople(command[1], Rest(command, 2)) ? 1 : 0;
    }
    if (name == "say" && arguments == 3) {
        return desktop.Say(command[1], command[2], command[3]) ? 1 : 0;
    }
    // An odd count is the caption plus class/text pairs: open-window, Cap, edit, hi gives the
    // single child {edit, hi}.
    if (name == "open-window" && arguments >= 1 && arguments % 2 == 1) {
        std::vector<ChildWindowPlan> children;
        // i starts at the first class field; i + 1 < size guarantees its text field exists.
        for (std::size_t i = 2; i + 1 < command.size(); i += 2) {
            children.push_back({command[i], command[i + 1]});
        }
        return WindowResult(desktop.OpenWindow(command[1], children));
    }
    if (name == "close-window" && arguments == 1)
        return desktop.CloseWindow(command[1]) ? 1 : 0;
    if (name == "main-window" && arguments == 0)
        return WindowResult(desktop.frame());
    if (name == "settled-mark" && arguments == 0)
        return static_cast<std::intptr_t>(control.settled_mark());
    if (name == "hang" && arguments == 1) {
        const auto milliseconds = ParseUnsigned(command[1]);
        if (!milliseconds)
            return 0;
        // This only arranges the hang; 1 is still returned as this command's answer.
        control.HangAfterThisMessage(*milliseconds);
        return 1;
    }
    // An action IsKnownAction rejects is not stored, and the command answers 0.
    if (name == "never-open" && arguments == 1 && IsKnownAction(command[1])) {
        faults.never_open.insert(command[1]);
        return 1;
    }
    if (name == "delay-open" && arguments == 2 && IsKnownAction(command[1])) {
        const auto milliseconds = ParseUnsigned(command[2]);
        if (!milliseconds)
            return 0;
        faults.open_delay_ms[command[1]] = *milliseconds;
        return 1;
    }
    if (name == "build-late" && arguments == 2 && IsBuiltLateAction(command[1])) {
        const auto milliseconds = ParseUnsigned(command[2]);
        if (!milliseconds)
            return 0;
        faults.build_late_ms[command[1]] = *milliseconds;
        return 1;
    }
    if (name == "indeterminate-member" && arguments == 1) {
        faults.indeterminate_members.insert(command[1]);
        return 1;
    }
    // Any text other than "0" or "1" is treated as malformed.
    if (name == "keep-input" && arguments == 1 && (command[1] == "0" || command[1] == "1")) {
        faults.keep_input_after_enter = command[1] == "1";
        return 1;
    }
    if (name == "type-during-enter" && arguments == 1) {
        // Replaces any earlier text instead of adding to it.
        faults.typed_during_enter = command[1];
        return 1;
    }
    if (name == "set-text-hang" && arguments == 1) {
        const auto milliseconds = ParseUnsigned(command[1]);
        if (!milliseconds)
            return 0;
        faults.set_text_hang_ms = *milliseconds;
        return 1;
    }
    if (name == "slow-press" && (arguments == 2 || arguments == 3) &&
        IsSlowPressKind(command[1])) {
        const auto milliseconds = ParseUnsigned(command[2]);
        // Without a third field the count is 1; an explicit 0 is refused like unreadable text.
        const auto every = arguments == 3 ? ParseUnsigned(command[3]) : std::optional<unsigned>(1);
        if (!milliseconds || !every || *every == 0)
            return 0;
        // Setting a kind again replaces its earlier entry, with its third value back at 0.
        faults.slow_presses[command[1]] = {*milliseconds, *every, 0};
        return 1;
    }
    if (name == "late-mark" && arguments == 1) {
        const auto milliseconds = ParseUnsigned(command[1]);
        if (!milliseconds)
            return 0;
        faults.late_mark_ms = *milliseconds;
        return 1;
    }
    if (name == "clear-faults" && arguments == 0) {
        faults.Clear();
        return 1;
    }
    // Unknown names and wrong argument counts end here.
    return 0;
}

}  // namespace lumivex::practice
