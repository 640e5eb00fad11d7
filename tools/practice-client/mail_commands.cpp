/*
 * Parses the mail control commands and forwards each one to MailDesk, which owns the windows and
 * the switches they set. The first field picks the handler and the remaining fields are its
 * arguments. Window results pass through WindowResult, so a failed open gives 0.
 */
#include "mail_commands.h"

#include <windows.h>

#include <charconv>
#include <string_view>
#include <vector>

#include "mail_desk.h"
#include "command_runner.h"

namespace lumivex::practice {
namespace {

// Accepts only a whole non-negative decimal. "12" gives 12, while "12x", "-1", "" and a value
// beyond int all fail.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::intptr_t> RunMailCommand(MailDesk& mail, const CommandFields& command) {
    if (command.empty())
        return std::nullopt;
    const std::string_view name = command[0];
    const std::size_t arguments = command.size() - 1;

    if (name == "mail-rows") {
        if (arguments < 1)
            return 0;
        // The fields after LIST are passed as rows, in order; MailDesk checks the list name and
        // gives null for an unknown one.
        return WindowResult(mail.SetRows(command[1], {command.begin() + 2, command.end()}));
    }
    if (name == "open-mail")
        return arguments == 3 ? WindowResult(mail.OpenMail(command[1], command[2], command[3])) : 0;
    // Takes any number of entries, even none, so its arguments never make it answer 0.
    if (name == "open-error")
        return WindowResult(mail.OpenError({command.begin() + 1, command.end()}));
    if (name == "mail-send-answer")
        return arguments == 1 && mail.SetSendAnswer(command[1]) ? 1 : 0;
    if (name == "refuse-delete") {
        if (arguments != 1)
            return 0;
        if (command[1] == "all") {
            // In DeleteSelected a negative count is never decremented, so -1 refuses every delete.
            mail.RefuseDeletes(-1);
            return 1;
        }
        const auto presses = ParseCount(command[1]);
        if (!presses)
            return 0;
        mail.RefuseDeletes(*presses);
        return 1;
    }
    if (name == "mail-close-after") {
        // A missing or extra argument gives nullopt just like a bad number, so both answer 0.
        const auto milliseconds = arguments == 1 ? ParseCount(command[1]) : std::nullopt;
        if (!milliseconds)
            return 0;
        // In MailDesk::Send a delay of 0 destroys the composer right after the send.
        mail.CloseComposerAfter(static_cast<unsigned>(*milliseconds));
        return 1;
    }
    if (name == "keep-mail-open") {
        if (arguments != 1 || (command[1] != "0" && command[1] != "1"))
            return 0;
        mail.KeepMailWindowsOpen(command[1] == "1");
        return 1;
    }
    return std::nullopt;
}

}  // namespace lumivex::practice
