#pragma once
#include "chatlink/client_press.h"

namespace lumivex {

// What became of an operation that presses the client once to make it act (toggle a
// mark, send a message, confirm a dialog): the press's outcome as the client shows it,
// or why nothing was pressed.
enum class ActOutcome {
    kDone,      // the client shows the act
    kNotDone,   // the press never reached the client, or the client shows it did not act
    kNotThere,  // what the operation needs is not there (no keyword box, no such member):
                // nothing was pressed
    kNoAnswer,  // a wait before the press ran out (no window came, the client did not
                // answer): nothing that acts was pressed
    kUnknown,   // the client took the press and shows neither: it may still act, so it
                // must not be pressed again
};

inline ActOutcome ActOutcomeOf(PressOutcome pressed) {
    switch (pressed) {
        case PressOutcome::kDone: return ActOutcome::kDone;
        case PressOutcome::kNotDone: return ActOutcome::kNotDone;
        case PressOutcome::kUnknown: break;
    }
    return ActOutcome::kUnknown;
}

}  // namespace lumivex
