#include "chatlink/chat_room.h"

#include "chatlink/client_press.h"
#include "chatlink/client_tree.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

bool HasChatRoomChildren(WindowHandle window) {
    // Always all four lookups, in this order.
    const bool conversation = FindChildWindow(window, nullptr, kRichTextClass) != nullptr;
    const bool people = FindChildWindow(window, nullptr, kPeopleListClass) != nullptr;
    const bool icon = FindChildWindow(window, nullptr, kIconClass) != nullptr;
    const bool label = FindChildWindow(window, nullptr, kStaticClass) != nullptr;
    return conversation && people && icon && label;
}

}  // namespace

WindowHandle LocateChatRoom() {
    for (WindowHandle document = FirstDocumentWindow(); document != nullptr;
         document = NextDocumentWindow(document)) {
        if (HasChatRoomChildren(document)) {
            return document;
        }
    }
    return nullptr;
}

WindowHandle ChatInputBox(WindowHandle room) {
    const WindowHandle conversation = FindChildWindow(room, nullptr, kRichTextClass);
    if (conversation == nullptr) {
        return nullptr;  // looking "after nothing" would find the conversation itself
    }
    return FindChildWindow(room, conversation, kRichTextClass);
}

ChatLineOutcome TypeLineAndEnter(WindowHandle input, std::string_view line, WaitLimit limit) {
    if (APressIsUnderWay()) {
        return ChatLineOutcome::kNotTaken;  // the earlier line may still be in the client's hands
    }
    const PressUnderWay under_way;
    const Deadline deadline(limit);
    // A client that did not take the text is not sent Enter: whether it still takes the
    // text later or not, the line is not said, and a second wait on a slow client would
    // double the time the user waits.
    if (!SendSetText(input, line)) {
        return ChatLineOutcome::kNotTaken;
    }
    const SendResult entered = SendToWindow(input, Message::kChar, '\r', 0);
    const PressOutcome pressed =
        SettlePress(entered, input, RemainingLimit(deadline), [&]() -> std::optional<bool> {
            const std::optional<std::string> shown = TryReadWindowText(input);
            if (!shown) return std::nullopt;
            return *shown != line;
        });
    switch (pressed) {
        case PressOutcome::kDone: return ChatLineOutcome::kSent;
        case PressOutcome::kNotDone: return ChatLineOutcome::kNotTaken;
        case PressOutcome::kUnknown: break;
    }
    return ChatLineOutcome::kUnknown;
}

ChatLineOutcome TrySendChatLine(std::string_view line, WaitLimit limit) {
    const WindowHandle input = ChatInputBox(LocateChatRoom());
    if (input == nullptr) {
        return ChatLineOutcome::kNoRoom;
    }
    return TypeLineAndEnter(input, line, limit);
}

bool SendChatLine(std::string_view line) { return TrySendChatLine(line) == ChatLineOutcome::kSent; }

}  // namespace lumivex
