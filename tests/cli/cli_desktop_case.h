#pragma once
// lumivex-cli.exe run as a script runs it against the practice client, on a user's
// desktop that each case arranges: one command, its exit status and what it printed,
// then what the client recorded once it has settled.
#include <functional>
#include <string>
#include <vector>

#include "cli_process.h"
#include "support/practice_client_harness.h"

namespace lumivex::test_support {

// lumivex-cli's exit statuses (tools/lumivex-cli/common/exit_status.h).
inline constexpr int kCliDone = 0, kCliFailed = 1, kCliNotThere = 3, kCliTimedOut = 4,
                     kCliUnknown = 5;

struct CliDesktopCase {
    std::string title;
    std::function<void()> arrange;  // after a reset of the client
    std::vector<std::string> arguments;
    int status = kCliDone;
    std::string out;  // standard output, line ends as "\n"
    std::string err;  // a part of standard error; empty: nothing on it
    // The client's records afterwards; it waits for what the client does late, and then
    // settles the client (SettleClient) before counting.
    std::function<void()> check;
};

// Resets the client, arranges the desktop, runs the command and checks what came of it.
CliRun RunDesktopCase(PracticeClient& client, const CliDesktopCase& c);

// A round trip to the client: everything it was sent and posted before has been
// handled, so a second press queued behind the first would show in its records.
void SettleClient(PracticeClient& client);

// The records of the event, each as its field's value, in order.
std::vector<std::string> FieldValues(const PracticeClient& client, const std::string& event,
                                     const std::string& field);

// Waits (at most 15 s) for a record of the event: the client acts on it late.
bool WaitForEvent(const PracticeClient& client, const std::string& event);

}  // namespace lumivex::test_support
