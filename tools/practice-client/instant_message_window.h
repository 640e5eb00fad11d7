#pragma once
#include <string>

#include "document_window.h"
#include "rich_control.h"

namespace lumivex::practice {

// The formatting icons in front of the send icon, in child order, of both windows that
// write an instant message.
inline constexpr const char* kFormattingIcons[] = {"Color",  "Back", "Smaller", "Normal",
                                                   "Larger", "Bold", "Italic",  "Underline"};

// An instant-message window, captioned as the scenario says (the client writes
// "Instant Message From: NAME" for one that arrived). Its children, in this order: the
// conversation ("RICHCNTL", read-only), the answer box ("RICHCNTL": WM_SETTEXT replaces
// its text, Enter sends it), eight formatting icons and the send icon (the ninth
// "_AOL_Icon"), then "Info" and "Close" icons. The conversation holds one line per
// message, "SENDER:" TAB " " MESSAGE, and like the client's it ends every line with a
// CR: its text is read as "Bob:\t hi\rBob:\t bye\r". Sending writes an "im_reply" record
// and adds the line under the signed-on name.
class InstantMessageWindow : public DocumentWindow {
  public:
    using DocumentWindow::DocumentWindow;

    bool Build();
    void AddMessage(const std::string& sender, const std::string& message);

  private:
    class Answer : public InputBox {
      public:
        explicit Answer(InstantMessageWindow& window) : window_(window) {}
        void Clear() { ::SendMessageA(control(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("")); }

      private:
        void OnEnter(const std::string& line) override { window_.Send(line); }
        InstantMessageWindow& window_;
    };

    void Send(const std::string& text);
    bool OnCommand(HWND control, WORD code) override;
    void OnClose() override;

    HWND conversation_ = nullptr;
    HWND send_icon_ = nullptr;
    Answer answer_{*this};
};

}  // namespace lumivex::practice
