#include "client/im/send_instant_message.h"

#include "chatlink/captions.h"
#include "chatlink/client_tree.h"
#include "client/shared/client_classes.h"
#include "client/shared/operation_deadline.h"
#include "client/shared/pumping_wait.h"
#include "client/shared/shared_steps.h"
#include "client/menus/keyword_links.h"
#include "client/menus/keywords.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

constexpr int kSendWindowSendIcon = 9;

WindowHandle InstantMessageWindow() {
    return FindDocumentWindowByCaption(kSendInstantMessageCaption);
}

WindowHandle ClientMessageBox() {
    return FindTopLevelWindowByCaption(kDialogClass, kClientMessageBoxCaption);
}

// Asks the window to close; posting to nullptr would reach this program's own queue.
void PostClose(WindowHandle window) {
    if (window != nullptr)
        PostToWindow(window, Message::kClose, 0, 0);
}

}  // namespace

Completion SendInstantMessage(std::string_view screen_name, std::string_view message,
                              WaitLimit limit) {
    const Deadline deadline(limit);
    const WindowHandle already_open = InstantMessageWindow();
    if (!GoToKeyword(InstantMessageLink(screen_name)))
        return Completion::kTimedOut;  // no keyword box took the link: no window can come

    WindowHandle window = nullptr;
    WindowHandle field = nullptr;
    WindowHandle send_icon = nullptr;
    const Completion opened = PumpUntil(
        [&] {
            window = InstantMessageWindow();
            field = window ? FindChildWindow(window, nullptr, kRichTextClass) : nullptr;
            send_icon = window ? NthChild(window, kIconClass, kSendWindowSendIcon) : nullptr;
            return window && field && send_icon;
        },
        RemainingLimit(deadline));
    if (opened == Completion::kTimedOut) {
        if (window != already_open)
            PostClose(window);  // it opened, but never became usable
        return Completion::kTimedOut;
    }

    SendSetText(field, message);
    SentClick(send_icon);

    // The wait ends when the client answers with its box, or when the pressed window is
    // no instant-message window any more: closed, or captioned otherwise once the
    // message went. Only the pressed window counts: another one of the same caption,
    // open before, must not keep the wait going.
    const WindowHandle pressed = window;
    WindowHandle box = nullptr;
    const Completion answered = PumpUntil(
        [&] {
            box = ClientMessageBox();
            window = ReadWindowCaption(pressed) == kSendInstantMessageCaption ? pressed : nullptr;
            return box != nullptr || window == nullptr;
        },
        RemainingLimit(deadline));
    if (answered == Completion::kTimedOut) {
        PostClose(window);
        return Completion::kTimedOut;
    }
    if (box == nullptr)
        return Completion::kCompleted;  // the client sent it and closed the window
    PostedKeyPress(FindChildWindow(box, nullptr, kButtonClass), VirtualKey::kSpace);
    PostClose(window);
    return Completion::kCompleted;
}

}  // namespace lumivex
