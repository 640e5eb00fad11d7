#pragma once
#include <string>

#include "document_window.h"
#include "rich_control.h"

namespace lumivex::practice {

// The window for sending an instant message, captioned "Send Instant Message", that an
// "aol://9293:" link opens (the action "im-window", first in child order as the client's
// own new windows). Its children, in this order: the recipient ("_AOL_Edit"), the
// message field ("RICHCNTL": WM_SETTEXT replaces its text, Enter sends), eight formatting
// icons, the send icon (the ninth "_AOL_Icon") and "Available?". Sending writes
// "instant_message" (to, text), then:
//   - to a recipient the scenario made unreachable, the client shows its message box
//     "NAME is not currently signed on." and the window stays;
//   - to "$IM_ON" / "$IM_OFF" (with ", NAME" behind for one member), the switches of
//     instant messages, the window closes and the message box tells the new setting;
//   - to anyone else the window closes, or, with the fault that says so, stays for the
//     conversation, captioned "Instant Message To: NAME".
// WM_CLOSE closes it and writes "closed".
class SendInstantMessageWindow : public DocumentWindow {
  public:
    SendInstantMessageWindow(Desktop& desktop, std::string recipient)
        : DocumentWindow(desktop), recipient_(std::move(recipient)) {}

    bool Build();

  private:
    class Message : public InputBox {
      public:
        explicit Message(SendInstantMessageWindow& window) : window_(window) {}

      private:
        void OnEnter(const std::string&) override { window_.Send(); }
        SendInstantMessageWindow& window_;
    };

    void Send();
    bool OnCommand(HWND control, WORD code) override;
    void OnClose() override;

    std::string recipient_;
    HWND send_icon_ = nullptr;
    Message message_{*this};
};

// Opens the window for this recipient, as the faults say for "im-window".
void OpenSendInstantMessageWindow(Desktop& desktop, const std::string& recipient);

}  // namespace lumivex::practice
