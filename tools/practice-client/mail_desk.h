#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace lumivex::practice {

class Desktop;
class DocumentWindow;
class MailComposerWindow;
class MailList;
class OpenMailWindow;

// The client's mail: the mailbox and "Incoming/Saved Mail" windows with their lists,
// received mails open for reading, the composers and the "Error" window, and how the
// client answers a send or a delete as a scenario sets it. Windows a command opens go to
// the end of the child order; windows the client opens itself (a composer, an opened
// mail, an "Error" window) come first. The actions "write-mail" and "forward-mail" open
// their composers through the desktop's faults (now, later, never).
//
// Records: "mail_send_icon" (caption: a composer's send icon was clicked, written
// before the client handles the click), "mail_sent" (to, subject, text), "forward_icon"
// (subject: an open mail's forward icon was clicked), "mail_forwarded" (original, to,
// subject, text), "mail_send_refused" (caption, answer "error" or "ignore"), "mail_opened"
// (list, row, sender, subject), "mail_deleted" (list, row, text), "mail_delete_refused"
// (list, row), "closed" (caption) and "close_refused" (caption).
class MailDesk {
  public:
    explicit MailDesk(Desktop& desktop) : desktop_(desktop) {}

    // --- scenario commands
    // Replaces the rows of a list: "1", "2" or "3" (the mailbox's pages) or "saved",
    // opening its window (last) when it is not open. The window, or nullptr.
    HWND SetRows(const std::string& list, const std::vector<std::string>& rows);
    // Opens a received mail for reading (last). The window, or nullptr.
    HWND OpenMail(const std::string& sender, const std::string& subject, const std::string& text);
    // Opens an "Error" window (last) listing these entry lines under its heading.
    HWND OpenError(const std::vector<std::string>& entries);
    // How a send icon is answered: "send" (the mail goes, the composer closes: the
    // start), "error" (a new "Error" window names each recipient, the composer stays) or
    // "ignore" (nothing happens).
    bool SetSendAnswer(const std::string& answer);
    // The next `presses` clicks on a delete icon leave the row in place; -1: every one.
    void RefuseDeletes(int presses) { refused_deletes_ = presses; }
    // Mail windows (composers, opened mails) ignore WM_CLOSE.
    void KeepMailWindowsOpen(bool keep) { keep_open_ = keep; }
    // After a send it takes, the client keeps the composer this long before it closes
    // it (0: at once, the start), so a second press of send meanwhile would send again.
    void CloseComposerAfter(unsigned milliseconds) { close_after_send_ms_ = milliseconds; }

    // --- what the client does itself
    void OpenWriteMail();  // toolbar icon 2
    void OpenRow(const std::string& list, int row, const std::string& text);
    void Forward(OpenMailWindow& mail);
    // A click on a composer's send icon; the composer may be gone on return.
    void Send(MailComposerWindow& composer);
    void DeleteSelected(MailList& list, const std::string& list_name);
    // WM_CLOSE for a mail window: whether it stays open; the record of its closing.
    bool RefusesClose(DocumentWindow& window);
    void Closing(DocumentWindow& window);

    // Back to the start: answers and faults as at the start (the windows close with the
    // desktop's).
    void Reset();

  private:
    enum class SendAnswer { kSend, kError, kIgnore };

    // The first document window with this caption, if it is of this kind.
    template <typename Window>
    Window* Find(const std::string& caption) const;
    HWND ShowError(const std::string& view_text, bool last);

    Desktop& desktop_;
    SendAnswer send_answer_ = SendAnswer::kSend;
    int refused_deletes_ = 0;
    bool keep_open_ = false;
    unsigned close_after_send_ms_ = 0;
};

}  // namespace lumivex::practice
