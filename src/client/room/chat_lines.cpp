#include "client/room/chat_lines.h"

#include "chatlink/chat_room.h"
#include "client/room/chat_lines_plan.h"

namespace lumivex {

bool SendChatLines(std::string_view text, const SecondsWait& wait) {
    if (LocateChatRoom() == nullptr)
        return false;
    for (const ChatLinesStep& step : PlanChatLines(text)) {
        if (step.kind == ChatLinesStep::Kind::kWait) {
            wait(step.seconds);
        } else if (!SendChatLine(step.line)) {
            return false;
        }
    }
    return true;
}

}  // namespace lumivex
