#pragma once
#include <cstdint>
#include <optional>

#include "command_text.h"

namespace lumivex::practice {

class MailDesk;

// Runs a control command of the client's mail windows; std::nullopt when the command is
// not one of them. Results as RunCommand gives them: a window handle for the commands
// that open one, otherwise 1; 0 when the command is malformed or fails.
//
//   mail-rows LIST [ROW...]                -> the mailbox window (LIST 1, 2 or 3: its tab
//                                          pages) or "Incoming/Saved Mail" (LIST saved),
//                                          opened last when not open, the list's rows
//                                          replaced; a row is "DATE\tSENDER\tSUBJECT"
//   open-mail SENDER SUBJECT TEXT          -> a received mail open for reading (last)
//   open-error [ENTRY...]                  -> an "Error" window (last) with these entry lines
//   mail-send-answer send|error|ignore     how the client answers a composer's send icon
//   refuse-delete N|all                    the next N (or every) delete clicks keep the row
//   keep-mail-open 0|1                     composers and opened mails ignore WM_CLOSE
//   mail-close-after MS                    a composer whose mail went closes MS later
std::optional<std::intptr_t> RunMailCommand(MailDesk& mail, const CommandFields& command);

}  // namespace lumivex::practice
