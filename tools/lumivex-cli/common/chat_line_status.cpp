#include "common/chat_line_status.h"

#include <cstdio>

namespace lumivex::cli {

ChatLineStatus StatusOfChatLine(ChatLineOutcome outcome, double limit_seconds) {
    switch (outcome) {
        case ChatLineOutcome::kSent: return {kDone, ""};
        case ChatLineOutcome::kNoRoom: return {kNotThere, "no chat room is open in the client"};
        case ChatLineOutcome::kNotTaken:
            return {kFailed, "the client did not take the line (it did not answer, or it left "
                             "the line in its input box); it was not said"};
        case ChatLineOutcome::kUnknown: break;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", limit_seconds);
    return {kUnknown, "the client took the line but did not answer within " + std::string(seconds) +
                          " s; the line may still appear in the room: look before sending it "
                          "again"};
}

}  // namespace lumivex::cli
