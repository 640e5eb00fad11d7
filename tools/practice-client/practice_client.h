#pragma once
#include "options.h"

namespace lumivex::practice {

// Exit codes of a run.
enum ExitCode : int {
    kClosed = 0,          // the main window was closed
    kNoWindows = 2,       // the windows could not be made
    kNoTranscript = 3,    // the transcript file could not be opened
    kScenarioFailed = 4,  // a scenario command was refused (the transcript names it)
    kBadArguments = 64,
};

// Runs one practice client on the calling thread: makes its windows, applies the
// sample desktop (unless options.empty) and the scenario, sets the ready event and
// handles messages until its main window is closed.
int RunPracticeClient(const Options& options);

}  // namespace lumivex::practice
