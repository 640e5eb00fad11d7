/*
 * Builds the Send Instant Message window and carries out a send, started either by the send icon
 * or by Enter in the message field. Send records the recipient and the field's text, then follows
 * the faults. An unreachable recipient keeps the window and shows a message box. The recaption
 * fault keeps the window under a new caption. Otherwise the window is destroyed through its MDI
 * client before any switch answer shows. OpenSendInstantMessageWindow creates and builds the
 * window inside the desktop's "im-window" action.
 */
#include "send_instant_message_window.h"

#include "desktop.h"
#include "instant_message_window.h"

namespace lumivex::practice {
namespace {

constexpr char kCaption[] = "Send Instant Message";
constexpr char kSwitchPrefix[] = "$IM_";

// What the client's message box says after a switch of instant messages.
std::string SwitchAnswer(const std::string& recipient) {
    // For "$IM_OFF, Bob" this gives "You are now ignoring instant messages from Bob.", and for
    // "$IM_ON" it gives "You are now accepting instant messages.". Any recipient that does not
    // start with "$IM_ON" counts as off.
    const bool on = recipient.starts_with("$IM_ON");
    const auto comma = recipient.find(", ");
    const std::string who =
        comma == std::string::npos ? "" : " from " + recipient.substr(comma + 2);
    return std::string(on ? "You are now accepting" : "You are now ignoring") +
           " instant messages" + who + ".";
}

}  // namespace

bool SendInstantMessageWindow::Build() {
    int left = 8;
    // The recipient field only shows recipient_. Send reads recipient_, not the field.
    const bool fields = AddChild({"_AOL_Edit", recipient_}, {8, 8, 392, 30}) != nullptr;
    HWND message = AddChild({"RICHCNTL", ""}, {8, 38, 392, 150});
    if (!fields || message == nullptr)
        return false;
    message_.Attach(message);
    // Icons are 50 pixels wide and 52 apart, starting at x = 8.
    for (const char* label : kFormattingIcons) {
        if (AddChild({"_AOL_Icon", label}, {left, 158, left + 50, 180}) == nullptr)
            return false;
        left += 52;
    }
    send_icon_ = AddChild({"_AOL_Icon", "Send"}, {8, 188, 100, 214});
    return send_icon_ != nullptr &&
           AddChild({"_AOL_Icon", "Available?"}, {108, 188, 200, 214}) != nullptr;
}

void SendInstantMessageWindow::Send() {
    Desktop& client = desktop();
    client.HandleSlowly("send-icon");
    // A local copy, because this object may be destroyed further down while the recipient is still
    // needed.
    const std::string recipient = recipient_;
    client.transcript().Write("instant_message",
                              {{"to", recipient}, {"text", message_.CurrentLine()}});
    // Unreachability is checked first, so it wins even when the recaption fault is on.
    if (client.faults().unreachable_recipients.count(recipient) != 0) {
        client.ShowClientMessageBox(recipient + " is not currently signed on.");
        return;
    }
    // Switch recipients ignore the recaption fault and always close the window.
    if (client.faults().recaption_sent_instant_message && !recipient.starts_with(kSwitchPrefix)) {
        // The window stays for the conversation, under its new caption.
        const std::string caption = "Instant Message To: " + recipient;
        ::SetWindowTextA(window(), caption.c_str());
        return;
    }
    // The window goes before the switch's box shows, as the client has it: in one step.
    // Nothing of this object may be touched once it has gone.
    ::SendMessageA(::GetParent(window()), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window()), 0);
    // Only locals are used here, since the window object has already been destroyed.
    if (recipient.starts_with(kSwitchPrefix))
        client.ShowClientMessageBox(SwitchAnswer(recipient));
}

bool SendInstantMessageWindow::OnCommand(HWND control, WORD code) {
    if (control != send_icon_ || code != BN_CLICKED)
        return false;
    Send();
    return true;
}

void SendInstantMessageWindow::OnClose() {
    desktop().transcript().Write("closed", {{"caption", Caption()}});
}

void OpenSendInstantMessageWindow(Desktop& desktop, const std::string& recipient) {
    // The recipient is captured by value because the action may run after this call returns.
    desktop.RunAction("im-window", [&desktop, recipient] {
        auto* window =
            desktop.OpenDocumentFirst<SendInstantMessageWindow>(kCaption, {440, 260}, recipient);
        // A window that fails to build is destroyed rather than left half-made.
        if (window != nullptr && !window->Build())
            desktop.DestroyDocument(window);
    });
}

}  // namespace lumivex::practice
