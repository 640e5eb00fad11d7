/*
 * Holds the client's mail behavior: it opens and fills the mail windows and answers sends, deletes
 * and closes according to switches the control commands set. Windows are found by caption through
 * the desktop and cast back from the DocumentWindow pointer kept in GWLP_USERDATA. Every open path
 * destroys a window whose Build fails. Sends, row opens, forwards and deletes each write a
 * transcript record. Reset returns every switch to its default: sends go through, deletes and
 * closes are allowed, and composers close at once.
 */
#include "mail_desk.h"

#include "desktop.h"
#include "error_window.h"
#include "mail_composer_window.h"
#include "mail_list.h"
#include "mailbox_windows.h"
#include "open_mail_window.h"

namespace lumivex::practice {
namespace {

constexpr SIZE kComposerSize{416, 410};
constexpr SIZE kOpenMailSize{416, 320};
constexpr SIZE kErrorSize{408, 240};
constexpr SIZE kMailboxSize{512, 320};
constexpr SIZE kSavedMailSize{416, 270};
constexpr char kForwardPrefix[] = "Fwd: ";

// "DATE" TAB "SENDER" TAB "SUBJECT": the sender and the subject (none: the whole text).
std::pair<std::string, std::string> SenderAndSubject(const std::string& row) {
    // E.g. "1/2\tBob\tHi" gives ("Bob", "Hi"); with fewer than two tabs the sender is empty and
    // the subject is the whole row; later tabs stay in the subject.
    const auto first = row.find('\t');
    // npos is carried through, so a missing first tab also ends in the fallback.
    const auto second = first == std::string::npos ? first : row.find('\t', first + 1);
    if (second == std::string::npos)
        return {"", row};
    return {row.substr(first + 1, second - first - 1), row.substr(second + 1)};
}

// The recipients of a mail, separated by commas, without the spaces around them.
std::vector<std::string> Recipients(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // E.g. "Bob , Ann,, " gives "Bob" and "Ann"; blank segments are skipped, and the loop ends at
    // the last segment, the one with no comma after it.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto end = comma == std::string::npos ? text.size() : comma;
        const auto first = text.find_first_not_of(' ', start);
        // first < end keeps a blank segment from picking up a name that lies past its comma.
        if (first != std::string::npos && first < end) {
            // end - 1 cannot underflow, since first < end makes end at least 1.
            const auto last = text.find_last_not_of(' ', end - 1);
            names.push_back(text.substr(first, last - first + 1));
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return names;
}

}  // namespace

template <typename Window>
Window* MailDesk::Find(const std::string& caption) const {
    // dynamic_cast gives null when the window with that caption is of another type, so SetRows
    // then opens a new one.
    HWND found = desktop_.FindDocument(caption);
    if (found == nullptr)
        return nullptr;
    return dynamic_cast<Window*>(
        reinterpret_cast<DocumentWindow*>(::GetWindowLongPtrA(found, GWLP_USERDATA)));
}

HWND MailDesk::SetRows(const std::string& list, const std::vector<std::string>& rows) {
    if (list == "saved") {
        auto* saved = Find<SavedMailWindow>(SavedMailWindow::kCaption);
        if (saved == nullptr) {
            saved = desktop_.OpenDocumentLast<SavedMailWindow>(SavedMailWindow::kCaption,
                                                               kSavedMailSize, *this);
            // A window that fails to Build is destroyed, so no half-built window stays open.
            if (saved == nullptr || !saved->Build()) {
                desktop_.DestroyDocument(saved);
                return nullptr;
            }
        }
        return saved->Fill(rows) ? saved->window() : nullptr;
    }
    if (list != "1" && list != "2" && list != "3")
        return nullptr;
    auto* mailbox = Find<MailboxWindow>(MailboxWindow::kCaption);
    if (mailbox == nullptr) {
        mailbox =
            desktop_.OpenDocumentLast<MailboxWindow>(MailboxWindow::kCaption, kMailboxSize, *this);
        if (mailbox == nullptr || !mailbox->Build()) {
            desktop_.DestroyDocument(mailbox);
            return nullptr;
        }
    }
    // The list digit becomes its tab page; '2' - '0' gives page 2.
    return mailbox->Fill(list[0] - '0', rows) ? mailbox->window() : nullptr;
}

HWND MailDesk::OpenMail(const std::string& sender, const std::string& subject,
                        const std::string& text) {
    // The subject is the caption, so two mails with the same subject share a caption.
    auto* mail =
        desktop_.OpenDocumentLast<OpenMailWindow>(subject, kOpenMailSize, *this, sender, subject);
    if (mail == nullptr || !mail->Build(text)) {
        desktop_.DestroyDocument(mail);
        return nullptr;
    }
    return mail->window();
}

HWND MailDesk::OpenError(const std::vector<std::string>& entries) {
    std::string view = ErrorWindow::kHeading;
    // Each entry follows the heading on a line of its own, after CR LF.
    for (const std::string& entry : entries)
        view += "\r\n" + entry;
    return ShowError(view, true);
}

HWND MailDesk::ShowError(const std::string& view_text, bool last) {
    // OpenError passes true and Send passes false, so the two kinds of Error window are opened at
    // different ends.
    auto* error = last ? desktop_.OpenDocumentLast<ErrorWindow>("Error", kErrorSize)
                       : desktop_.OpenDocumentFirst<ErrorWindow>("Error", kErrorSize);
    if (error == nullptr || !error->Build(view_text)) {
        desktop_.DestroyDocument(error);
        return nullptr;
    }
    return error->window();
}

// Any word other than these three leaves the answer as it was and returns false.
bool MailDesk::SetSendAnswer(const std::string& answer) {
    if (answer == "send") {
        send_answer_ = SendAnswer::kSend;
    } else if (answer == "error") {
        send_answer_ = SendAnswer::kError;
    } else if (answer == "ignore") {
        send_answer_ = SendAnswer::kIgnore;
    } else {
        return false;
    }
    return true;
}

void MailDesk::OpenWriteMail() {
    // The action captures this, so the MailDesk must outlive it.
    desktop_.RunAction("write-mail", [this] {
        auto* composer = desktop_.OpenDocumentFirst<MailComposerWindow>(
            "Write Mail", kComposerSize, *this, MailComposerWindow::Kind::kWriteMail, "");
        if (composer != nullptr && !composer->Build(""))
            desktop_.DestroyDocument(composer);
    });
}

void MailDesk::OpenRow(const std::string& list, int row, const std::string& text) {
    // The subject parsed from the row becomes the caption of the mail window.
    const auto [sender, subject] = SenderAndSubject(text);
    desktop_.transcript().Write(
        "mail_opened",
        {{"list", list}, {"row", std::int64_t{row}}, {"sender", sender}, {"subject", subject}});
    auto* mail =
        desktop_.OpenDocumentFirst<OpenMailWindow>(subject, kOpenMailSize, *this, sender, subject);
    // The body is made up from the sender, e.g. "A mail from Bob.".
    if (mail != nullptr && !mail->Build("A mail from " + sender + "."))
        desktop_.DestroyDocument(mail);
}

void MailDesk::Forward(OpenMailWindow& mail) {
    const std::string original = mail.subject();
    desktop_.transcript().Write("forward_icon", {{"subject", original}});
    // The subject is captured by value, so the action does not depend on the open-mail window
    // still existing.
    desktop_.RunAction("forward-mail", [this, original] {
        // E.g. "Hi" gives the caption and proposed subject "Fwd: Hi".
        const std::string subject = kForwardPrefix + original;
        auto* composer = desktop_.OpenDocumentFirst<MailComposerWindow>(
            subject, kComposerSize, *this, MailComposerWindow::Kind::kForward, original);
        if (composer != nullptr && !composer->Build(subject))
            desktop_.DestroyDocument(composer);
    });
}

void MailDesk::Send(MailComposerWindow& composer) {
    // Every click that arrives is written before the client is busy with it, so a second
    // press shows even when the first is still being handled.
    desktop_.transcript().Write("mail_send_icon", {{"caption", composer.Caption()}});
    desktop_.HandleSlowly("send-icon");
    const bool forward = composer.kind() == MailComposerWindow::Kind::kForward;
    if (send_answer_ == SendAnswer::kSend) {
        if (forward) {
            desktop_.transcript().Write("mail_forwarded", {{"original", composer.original()},
                                                           {"to", composer.Recipients()},
                                                           {"subject", composer.Subject()},
                                                           {"text", composer.Text()}});
        } else {
            desktop_.transcript().Write("mail_sent", {{"to", composer.Recipients()},
                                                      {"subject", composer.Subject()},
                                                      {"text", composer.Text()}});
        }
        if (close_after_send_ms_ == 0) {
            // Gone at once, so a look for composers right after the click no longer finds it.
            desktop_.DestroyDocument(&composer);
            return;
        }
        // Only the handle is kept; when the delay ends, DocumentWindow::Of looks the window up
        // from it again instead of holding a reference to this object.
        const HWND sent = composer.window();
        desktop_.Later(close_after_send_ms_,
                       [this, sent] { desktop_.DestroyDocument(DocumentWindow::Of(sent)); });
        return;
    }
    // Any answer other than kSend and kError is kIgnore: the refusal is recorded and nothing more
    // happens.
    const bool error = send_answer_ == SendAnswer::kError;
    desktop_.transcript().Write(
        "mail_send_refused",
        {{"caption", composer.Caption()}, {"answer", std::string(error ? "error" : "ignore")}});
    if (!error)
        return;  // every refused send gets an Error window of its own
    std::string view = ErrorWindow::kHeading;
    // One line for each recipient; "Bob, Ann" adds "Bob - is not a known screen name." and the
    // same line for Ann.
    for (const std::string& name : Recipients(composer.Recipients()))
        view += "\r\n" + name + " - is not a known screen name.";
    ShowError(view, false);
}

void MailDesk::DeleteSelected(MailList& list, const std::string& list_name) {
    const int row = list.SelectedRow();
    // A negative row means nothing is selected, so nothing is recorded.
    if (row < 0)
        return;
    desktop_.HandleSlowly("delete-icon");
    // A positive count refuses that many presses, a negative count refuses every press, and 0 lets
    // the delete through.
    if (refused_deletes_ != 0) {
        if (refused_deletes_ > 0)
            --refused_deletes_;
        desktop_.transcript().Write("mail_delete_refused",
                                    {{"list", list_name}, {"row", std::int64_t{row}}});
        return;
    }
    // The text is read before the row is deleted, so the record can hold it.
    const std::string text = list.RowText(row);
    list.DeleteRow(row);
    desktop_.transcript().Write("mail_deleted",
                                {{"list", list_name}, {"row", std::int64_t{row}}, {"text", text}});
}

bool MailDesk::RefusesClose(DocumentWindow& window) {
    // The same switch covers every window that asks, composers and opened mails alike.
    if (keep_open_)
        desktop_.transcript().Write("close_refused", {{"caption", window.Caption()}});
    return keep_open_;
}

void MailDesk::Closing(DocumentWindow& window) {
    desktop_.transcript().Write("closed", {{"caption", window.Caption()}});
}

// The defaults: sends go through, no deletes are refused, closes are allowed, and a sent composer
// is destroyed at once.
void MailDesk::Reset() {
    send_answer_ = SendAnswer::kSend;
    refused_deletes_ = 0;
    keep_open_ = false;
    close_after_send_ms_ = 0;
}

}  // namespace lumivex::practice
