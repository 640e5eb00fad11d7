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

namespace {

// After a late answer to Enter: whether the line left the box. `shown` is what the box
// showed right after our text was set.
std::optional<bool> LineLeftTheBox(WindowHandle input, const std::string& shown,
                                   InputAfterEnter after) {
    const std::optional<std::string> now = TryReadWindowText(input);
    if (!now || shown.empty())
        return std::nullopt;  // an empty line looks the same taken or not
    // Keys the user pressed while the client was busy come after Enter: they may stand
    // behind our line, so it is still there when the box begins with it.
    if (!now->starts_with(shown))
        return true;
    if (after == InputAfterEnter::kEmptied)
        return false;
    return std::nullopt;  // a client that keeps its input shows the same whether it said it
}

}  // namespace

TypedChatLine TypeChatLine(WindowHandle input, std::string_view line, WaitLimit limit,
                           InputAfterEnter after) {
    TypedChatLine typed;
    if (APressIsUnderWay()) {
        return typed;  // the earlier line may still be in the client's hands
    }
    const PressUnderWay under_way;
    const Deadline deadline(limit);
    // A client that did not take the text is not sent Enter: whether it still takes the
    // text later or not, the line is not said, and a second wait on a slow client would
    // double the time the user waits. Nothing is sent between the text and Enter but the
    // read of what the box shows: each message between them is a moment in which the
    // client could take a key the user pressed, which would go out with our line.
    typed.box_touched = true;
    if (!SendSetText(input, line)) {
        return typed;
    }
    typed.shown = TryReadWindowText(input);
    if (!typed.shown) {
        return typed;
    }
    const SendResult entered = SendToWindow(input, Message::kChar, '\r', 0);
    const PressOutcome pressed =
        SettlePress(entered, input, RemainingLimit(deadline),
                    [&] { return LineLeftTheBox(input, *typed.shown, after); });
    switch (pressed) {
        case PressOutcome::kDone: typed.outcome = ChatLineOutcome::kSent; break;
        case PressOutcome::kNotDone: typed.outcome = ChatLineOutcome::kNotTaken; break;
        case PressOutcome::kUnknown: typed.outcome = ChatLineOutcome::kUnknown; break;
    }
    return typed;
}

ChatLineOutcome TypeLineAndEnter(WindowHandle input, std::string_view line, WaitLimit limit,
                                 InputAfterEnter after) {
    return TypeChatLine(input, line, limit, after).outcome;
}

ChatLineOutcome TrySendChatLine(std::string_view line, WaitLimit limit, InputAfterEnter after) {
    const WindowHandle input = ChatInputBox(LocateChatRoom());
    if (input == nullptr) {
        return ChatLineOutcome::kNoRoom;
    }
    return TypeLineAndEnter(input, line, limit, after);
}
bool SendChatLine(std::string_view line) { return TrySendChatLine(line) == ChatLineOutcome::kSent; }

}  // namespace lumivex
