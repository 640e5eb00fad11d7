#pragma once
#include <string>

#include "document_window.h"
#include "rich_control.h"

namespace lumivex::practice {

class MailDesk;

// A mail composer: "Write Mail", which toolbar icon 2 opens, or the composer a mail's
// forward icon opens. Its children, in this order: the recipients, a second (copies) and
// the subject field ("_AOL_Edit" each), the font combo box ("_AOL_Combobox"), the text
// ("RICHCNTL"), fourteen icons ("_AOL_Icon") and the "Send Now" label ("_AOL_Static").
// The send icon is the fourteenth icon of "Write Mail" and the twelfth of a forwarding
// composer; a click on it has the client answer as the scenario says (MailDesk).
class MailComposerWindow : public DocumentWindow {
  public:
    enum class Kind { kWriteMail, kForward };

    MailComposerWindow(Desktop& desktop, MailDesk& mail, Kind kind, std::string original)
        : DocumentWindow(desktop), mail_(mail), kind_(kind), original_(std::move(original)) {}

    // `subject`: the subject the client proposes.
    bool Build(const std::string& subject);

    Kind kind() const { return kind_; }
    // The subject of the mail being forwarded (empty for "Write Mail").
    const std::string& original() const { return original_; }
    std::string Recipients() const;
    std::string Subject() const;
    std::string Text() const { return text_.CurrentLine(); }

  private:
    // The text box keeps the exact bytes it was given; Enter starts no new line here.
    class TextBox : public InputBox {
        void OnEnter(const std::string&) override {}
    };

    bool OnCommand(HWND control, WORD code) override;
    void OnClose() override;
    bool RefuseClose() override;

    MailDesk& mail_;
    Kind kind_;
    std::string original_;
    HWND recipients_ = nullptr;
    HWND subject_ = nullptr;
    HWND send_icon_ = nullptr;
    TextBox text_;
};

}  // namespace lumivex::practice
