#pragma once
#include <cstdint>

#include "command_text.h"

namespace lumivex::practice {

class ControlChannel;
class Desktop;

// A command's result for the commands that open a window: the window's handle.
inline std::intptr_t WindowResult(const void* window) {
    return reinterpret_cast<std::intptr_t>(window);
}

// Runs one control command and gives its result: a window handle for the commands that
// open one, otherwise 1; 0 when the command is unknown, malformed or fails.
//
//   reset                                  signed off, no windows, faults off, ignore marks gone
//   sample [NAME]                          the sample desktop (signed on, welcome, one room)
//   sign-on NAME                           -> the welcome window "Welcome, NAME!"
//   sign-off                               every document window closes
//   open-room CAPTION [MEMBER...]          -> the chat room
//   set-people CAPTION [MEMBER...]         people of the first room so captioned ("": first room)
//   say CAPTION SENDER MARKUP              another member's line shown in the room ("": first room)
//   open-window CAPTION [CLASS TEXT]...    -> a document window with these children, in order
//   close-window CAPTION                   closes the first document window so captioned
//   main-window                            -> the "AOL Frame25" window
//   hang MILLISECONDS                      stops answering messages once this one is answered
//   never-open ACTION                      the action opens no window (ACTION: member-window,
//                                          a service window's, service_windows.h, or
//                                          write-mail, forward-mail: mail_desk.h)
//   delay-open ACTION MILLISECONDS         the action opens its window this much later
//   build-late ACTION MILLISECONDS         the window shows at once, its last controls this
//                                          much later (ACTION: preferences, mail-preferences)
//   indeterminate-member NAME              NAME's member window opens with its check box in
//                                          the third state (until a click decides)
//   late-mark MS                           a member window's check box answers its click
//                                          with the old mark, shows the new one MS later
//   keep-input 0|1                         Enter sends the line but leaves the input box's text
//   type-during-enter TEXT                 the next Enter in a room: once acted on, TEXT is
//                                          typed into the input box before it is answered
//   set-text-hang MS                       a room's input box takes a text set by another
//                                          program, then the client hangs MS before answering
//   clear-faults
//   message-box TEXT                       -> the client's "America Online" message box
//   ... and the commands of instant messages (im_commands.h), of the account's windows
//   (account_commands.h) and of mail and the mailbox (mail_commands.h)
std::intptr_t RunCommand(Desktop& desktop, ControlChannel& control, const CommandFields& command);

}  // namespace lumivex::practice
