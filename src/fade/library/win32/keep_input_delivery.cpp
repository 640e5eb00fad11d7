#include "fade/library/win32/keep_input_delivery.h"

#include <algorithm>
#include <string>

#include "chatlink/chat_room.h"
#include "platform/message_pump.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"
#include "util/window_text.h"

namespace lumivex {

Waited<bool> SendChatLineKeepInput(std::string_view line, WaitLimit limit) {
    const WindowHandle box = ChatInputBox(LocateChatRoom());
    if (box == nullptr) {
        return {false, Completion::kCompleted};  // no room open: nothing to send or keep
    }
    const std::string kept = ReadControlText(box);
    if (!kept.empty()) {
        SendToWindow(box, Message::kClear);
        SendSetText(box, "");
    }
    // Typed and entered as SendChatLine does it, into the box whose input was kept.
    const bool delivered = SendSetText(box, line) && SendToWindow(box, Message::kChar, '\r', 0);

    Waited<bool> result{delivered, Completion::kCompleted};
    if (delivered) {
        const Deadline deadline(limit);
        PumpMessages();
        // A box that has gone reads empty too: then there is nothing left to wait for.
        while (!ReadControlText(box).empty()) {
            if (deadline.expired()) {
                result.completion = Completion::kTimedOut;
                break;
            }
            const double remaining = static_cast<double>(deadline.remaining().count()) / 1000.0;
            RestInMessageQueue(std::min(kInputBoxCheckSeconds, remaining));
        }
    }
    SendSetText(box, kept);  // also when nothing was pending: the box ends empty
    return result;
}

Waited<bool> SendBoldChatLine(std::string_view line, WaitLimit limit) {
    std::string bold = "<b>";
    bold += line;
    bold += "</b>";
    return SendChatLineKeepInput(bold, limit);
}

}  // namespace lumivex
