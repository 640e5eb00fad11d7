#include "chatlink/chat_room.h"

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

ChatLineOutcome TrySendChatLine(std::string_view line) {
    const WindowHandle input = ChatInputBox(LocateChatRoom());
    if (input == nullptr) {
        return ChatLineOutcome::kNoRoom;
    }
    // A client that did not take the text is not sent Enter: a second wait on a slow
    // client would double the time the user waits, for a line that did not arrive.
    if (!SendSetText(input, line) || !SendToWindow(input, Message::kChar, '\r', 0)) {
        return ChatLineOutcome::kNotTaken;
    }
    return ChatLineOutcome::kSent;
}

bool SendChatLine(std::string_view line) { return TrySendChatLine(line) == ChatLineOutcome::kSent; }

}  // namespace lumivex
