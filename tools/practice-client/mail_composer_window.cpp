/*
 * Lays out a mail composer and hands its events to MailDesk. Build adds the fields and fourteen
 * icons in a fixed order and remembers the send icon by its place in the kind's icon table.
 * Recipients, Subject and Text read the controls at the moment MailDesk asks for them. A click on
 * the send icon, the close, and the question of whether to refuse a close are all answered by
 * MailDesk.
 */
#include "mail_composer_window.h"

#include "mail_desk.h"

namespace lumivex::practice {
namespace {

constexpr const char* kWriteMailIcons[14] = {"Color", "Back",   "Smaller",      "Normal", "Larger",
                                             "Bold",  "Italic", "Under",        "Left",   "Center",
                                             "Right", "Attach", "Address Book", "Send"};
constexpr const char* kForwardIcons[14] = {"Color", "Back",   "Smaller",    "Normal",      "Larger",
                                           "Bold",  "Italic", "Under",      "Left",        "Center",
                                           "Right", "Send",   "Send Later", "Address Book"};
// One-based places: "Send" is the 14th entry of kWriteMailIcons and the 12th of kForwardIcons;
// Build compares them with i + 1.
constexpr int kWriteMailSendIcon = 14;
constexpr int kForwardSendIcon = 12;

// One byte more than the length for the NUL, then trimmed to what was copied.
std::string WindowText(HWND control) {
    const int length = ::GetWindowTextLengthA(control);
    std::string text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, '\0');
    const int copied = ::GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied < 0 ? 0 : copied));
    return text;
}

}  // namespace

bool MailComposerWindow::Build(const std::string& subject) {
    recipients_ = AddChild({"_AOL_Edit", ""}, {8, 8, 400, 30});
    HWND copies = AddChild({"_AOL_Edit", ""}, {8, 34, 400, 56});
    subject_ = AddChild({"_AOL_Edit", subject}, {8, 60, 400, 82});
    HWND combo = AddChild({"_AOL_Combobox", "Arial"}, {8, 86, 160, 108});
    HWND text = AddChild({"RICHCNTL", ""}, {8, 112, 400, 250});
    if (!recipients_ || !copies || !subject_ || !combo || !text)
        return false;
    text_.Attach(text);
    // A reference to the whole array, so both tables keep their 14-element type.
    const auto& icons = kind_ == Kind::kWriteMail ? kWriteMailIcons : kForwardIcons;
    const int send = kind_ == Kind::kWriteMail ? kWriteMailSendIcon : kForwardSendIcon;
    for (int i = 0; i < 14; ++i) {
        // Three rows of five, wide enough for "Address Book".
        const int left = 8 + (i % 5) * 78;
        const int top = 256 + (i / 5) * 30;
        HWND icon = AddChild({"_AOL_Icon", icons[i]}, {left, top, left + 76, top + 26});
        if (icon == nullptr)
            return false;
        if (i + 1 == send)
            send_icon_ = icon;
    }
    // The label sits at 348, below the last icon row, which ends at 342.
    return AddChild({"_AOL_Static", "Send Now"}, {8, 348, 160, 370}) != nullptr;
}

std::string MailComposerWindow::Recipients() const {
    return WindowText(recipients_);
}

std::string MailComposerWindow::Subject() const {
    return WindowText(subject_);
}

bool MailComposerWindow::OnCommand(HWND control, WORD code) {
    if (control != send_icon_ || code != BN_CLICKED)
        return false;
    mail_.Send(*this);  // may destroy this window: nothing may follow
    return true;
}

void MailComposerWindow::OnClose() {
    mail_.Closing(*this);
}

// MailDesk's answer; when keep-open is set, it also records a "close_refused" line.
bool MailComposerWindow::RefuseClose() {
    return mail_.RefusesClose(*this);
}

}  // namespace lumivex::practice
