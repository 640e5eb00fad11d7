#pragma once
#include <string>

#include "document_window.h"
#include "rich_control.h"

namespace lumivex::practice {

class MailDesk;

// A received mail open for reading, captioned with its subject. Its children, in this
// order: the sender and the subject ("_AOL_Static" each), the mail's text ("RICHCNTL",
// read-only) and nine icons ("_AOL_Icon"), the seventh of which, "Forward", opens a
// forwarding composer whose subject the client proposes as "Fwd: " and the subject.
class OpenMailWindow : public DocumentWindow {
  public:
    OpenMailWindow(Desktop& desktop, MailDesk& mail, std::string sender, std::string subject)
        : DocumentWindow(desktop),
          mail_(mail),
          sender_(std::move(sender)),
          subject_(std::move(subject)) {}

    bool Build(const std::string& text);
    const std::string& sender() const { return sender_; }
    const std::string& subject() const { return subject_; }

  private:
    bool OnCommand(HWND control, WORD code) override;
    void OnClose() override;
    bool RefuseClose() override;

    MailDesk& mail_;
    std::string sender_;
    std::string subject_;
    HWND forward_icon_ = nullptr;
};

}  // namespace lumivex::practice
