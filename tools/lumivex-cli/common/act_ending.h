#pragma once
#include <string>

#include "client/shared/act_outcome.h"
#include "common/command_context.h"

namespace lumivex::cli {

// What a command that presses the client once says when it was not done, in its own
// words, for each way it can end.
struct ActWords {
    std::string not_there;    // kNotThere: what was not there
    std::string waited_for;   // kNoAnswer: what the command waited for
    std::string done_before;  // kNoAnswer: what was done before it gave up (nothing acted)
    std::string not_done;     // kNotDone: why the client did not act
    std::string press;        // kUnknown: the press the client took
    std::string what_now;     // kUnknown: what the user should do before trying again
};

// Ends the command by the outcome of its act: done (0, the report printed), not done
// (1), not there (3), no answer before the press (4) or unknown (5), with the words on
// standard error.
int EndByAct(ActOutcome outcome, const ActWords& words, CommandContext& context);

}  // namespace lumivex::cli
