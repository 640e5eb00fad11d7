#include "client/im/send_instant_message.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "chatlink/captions.h"
#include "chatlink/client_tree.h"
#include "client/menus/keyword_links.h"
#include "client/menus/keywords.h"
#include "client/shared/client_classes.h"
#include "client/shared/opened_windows.h"
#include "client/shared/pumping_wait.h"
#include "client/shared/shared_steps.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"
#include "util/window_commands.h"

namespace lumivex {
namespace {

constexpr int kSendWindowSendIcon = 9;

bool IsSendWindow(WindowHandle window) {
    return ReadWindowCaption(window) == kSendInstantMessageCaption;
}

// A screen name as the client compares them: letter case and spaces do not count.
std::string Squeezed(std::string_view name) {
    std::string squeezed;
    for (const char c : name) {
        if (c != ' ')
            squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return squeezed;
}

// Whether the window's recipient field names `screen_name`, or names no one yet.
bool IsAddressedTo(WindowHandle window, std::string_view screen_name) {
    const auto recipient = TryReadWindowText(FirstChild(window, kEditClass));
    return recipient && (recipient->empty() || Squeezed(*recipient) == Squeezed(screen_name));
}

bool IsClientMessageBox(WindowHandle window) {
    return ReadWindowCaption(window) == kClientMessageBoxCaption;
}

// What the client shows after the press: the pressed window gone or captioned otherwise
// (true: sent), or a message box new since the press (false: refused); nullopt: neither.
std::optional<bool> LookAtSend(WindowHandle pressed, const OpenedWindowWatch& boxes) {
    if (!WindowExists(pressed) || !IsSendWindow(pressed))
        return true;
    if (boxes.NewWindow() != nullptr)
        return false;
    return std::nullopt;
}

// The box is this press's answer: Space on its first button.
void AnswerBox(WindowHandle box) {
    if (box != nullptr)
        PostedKeyPress(FirstChild(box, kButtonClass), VirtualKey::kSpace);
}

}  // namespace

ActOutcome SendInstantMessage(std::string_view screen_name, std::string_view message,
                              WaitLimit limit) {
    const Deadline deadline(limit);
    const auto windows = OpenedWindowWatch::OfDocuments([screen_name](WindowHandle window) {
        return IsSendWindow(window) && IsAddressedTo(window, screen_name);
    });
    const ActOutcome linked =
        GoToKeyword(InstantMessageLink(screen_name), RemainingLimit(deadline));
    if (linked != ActOutcome::kDone)
        return linked == ActOutcome::kNotThere ? linked : ActOutcome::kNoAnswer;

    WindowHandle window = nullptr;
    WindowHandle field = nullptr;
    WindowHandle send_icon = nullptr;
    const Completion opened = PumpUntil(
        [&] {
            window = windows.NewWindow();
            field = FirstChild(window, kRichTextClass);
            send_icon = window ? NthChild(window, kIconClass, kSendWindowSendIcon) : nullptr;
            return window && field && send_icon;
        },
        RemainingLimit(deadline));
    if (opened == Completion::kTimedOut) {
        RequestClose(window);  // ours, but it never became usable
        return ActOutcome::kNoAnswer;
    }
    if (!SendSetText(field, message)) {
        RequestClose(window);
        return ActOutcome::kNoAnswer;  // the icon would send whatever the field held
    }

    const auto boxes = OpenedWindowWatch::OfTopLevel(kDialogClass, &IsClientMessageBox);
    const auto look = [window, &boxes] { return LookAtSend(window, boxes); };
    const PressOutcome pressed = SettledClick(send_icon, RemainingLimit(deadline), look);
    if (pressed == PressOutcome::kNotDone && !look().has_value()) {
        RequestClose(window);  // the click never reached it: nothing was sent
        return ActOutcome::kNotDone;
    }
    // The client may answer the click and act a little later: look until the limit.
    std::optional<bool> sent;
    PumpUntil(
        [&] {
            sent = look();
            return sent.has_value();
        },
        RemainingLimit(deadline));
    if (!sent)
        return ActOutcome::kUnknown;
    AnswerBox(boxes.NewWindow());
    if (!*sent) {
        RequestClose(window);
        return ActOutcome::kNotDone;
    }
    return ActOutcome::kDone;
}

}  // namespace lumivex
