#pragma once

namespace lumivex::cli {

// What lumivex-cli tells a script through its exit status.
enum ExitStatus : int {
    kDone = 0,      // the command did what it was asked
    kFailed = 1,    // it ran but did not succeed (the client refused, a write failed ...)
    kBadUsage = 2,  // the command line was wrong: nothing was done
    kNotThere = 3,  // the client, or the window, row or member the command needs, is not there
    kTimedOut = 4,  // a wait on the client ran out (--timeout); stderr says what was done
    kUnknown = 5,   // the client took a press and never answered: it may have happened
};

// The statuses as the help and the README list them.
inline constexpr const char* kExitStatusHelp =
    "exit status:\n"
    "  0  done\n"
    "  1  failed: the command ran but did not succeed (the client refused, a line was lost)\n"
    "  2  bad usage: unknown command or option, missing or malformed argument; nothing done\n"
    "  3  not there: no client running, or the window, row or member the command needs\n"
    "     is not open or does not exist\n"
    "  4  timed out: a wait on the client ran out (--timeout); stderr says what was done\n"
    "  5  unknown: it may have happened: the client took the line, click or mail and did\n"
    "     not answer within --timeout; a script should not simply retry on 5 (that could\n"
    "     say a line or send a mail twice): look at the client first\n";

}  // namespace lumivex::cli
