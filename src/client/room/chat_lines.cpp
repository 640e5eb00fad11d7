#include "client/room/chat_lines.h"

#include "chatlink/chat_room.h"
#include "client/room/chat_lines_plan.h"

namespace lumivex {

ChatLineOutcome SendChatLines(std::string_view text, const SecondsWait& wait, WaitLimit limit) {
    if (LocateChatRoom() == nullptr)
        return ChatLineOutcome::kNoRoom;
    for (const ChatLinesStep& step : PlanChatLines(text)) {
        if (step.kind == ChatLinesStep::Kind::kWait) {
            wait(step.seconds);
            continue;
        }
        const ChatLineOutcome said = TrySendChatLine(step.line, limit);
        if (said != ChatLineOutcome::kSent)
            return said;
    }
    return ChatLineOutcome::kSent;
}

}  // namespace lumivex
