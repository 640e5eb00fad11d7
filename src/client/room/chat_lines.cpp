#include "client/room/chat_lines.h"

#include "chatlink/chat_room.h"
#include "client/room/chat_lines_plan.h"

namespace lumivex {

ChatLinesResult SendChatLines(std::string_view text, const SecondsWait& wait, WaitLimit limit) {
    ChatLinesResult result;
    if (LocateChatRoom() == nullptr) {
        result.outcome = ChatLineOutcome::kNoRoom;
        return result;
    }
    for (const ChatLinesStep& step : PlanChatLines(text)) {
        if (step.kind == ChatLinesStep::Kind::kWait) {
            wait(step.seconds);
            continue;
        }
        const ChatLineOutcome said = TrySendChatLine(step.line, limit);
        if (said != ChatLineOutcome::kSent) {
            result.outcome = said;
            result.stopped_at = step.line_number;
            return result;
        }
        result.said.push_back(step.line_number);
    }
    return result;
}

}  // namespace lumivex
