#include "common/act_ending.h"

namespace lumivex::cli {

int EndByAct(ActOutcome outcome, const ActWords& words, CommandContext& context) {
    switch (outcome) {
        case ActOutcome::kDone: return context.Done();
        case ActOutcome::kNotDone: return context.Fail(kFailed, words.not_done);
        case ActOutcome::kNotThere: return context.Fail(kNotThere, words.not_there);
        case ActOutcome::kNoAnswer: return context.TimedOut(words.waited_for, words.done_before);
        case ActOutcome::kUnknown: break;
    }
    return context.Fail(kUnknown, context.MayHaveHappened(words.press, words.what_now));
}

}  // namespace lumivex::cli
