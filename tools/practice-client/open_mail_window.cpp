/*
 * Builds a received mail's window as labels, a read-only rich text view and nine icons, and
 * remembers the Forward icon. A click on that icon, and the close events, are handed to the
 * MailDesk.
 */
#include "open_mail_window.h"

#include "mail_desk.h"

namespace lumivex::practice {
namespace {

constexpr const char* kIcons[9] = {"Reply",       "Reply All", "Keep As New", "Save", "Print",
                                   "Add Address", "Forward",   "Previous",    "Next"};
constexpr int kForwardIcon = 7;

}  // namespace

bool OpenMailWindow::Build(const std::string& text) {
    // The && skips the subject label when the sender label fails.
    const bool labelled = AddChild({"_AOL_Static", "From: " + sender_}, {8, 8, 400, 30}) &&
                          AddChild({"_AOL_Static", "Subject: " + subject_}, {8, 34, 400, 56});
    HWND view = AddChild({"RICHCNTL", ""}, {8, 62, 400, 220});
    if (!labelled || view == nullptr)
        return false;
    ::SendMessageA(view, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    ::SendMessageA(view, EM_SETREADONLY, TRUE, 0);
    for (int i = 0; i < 9; ++i) {
        // Five icons a row, 78 apart: icon 6 (Forward) sits at left 86, top 258.
        const int left = 8 + (i % 5) * 78;
        const int top = 228 + (i / 5) * 30;
        HWND icon = AddChild({"_AOL_Icon", kIcons[i]}, {left, top, left + 74, top + 26});
        if (icon == nullptr)
            return false;
        // kForwardIcon counts from one, so it matches i == 6, which is "Forward" in kIcons.
        if (i + 1 == kForwardIcon)
            forward_icon_ = icon;
    }
    return true;
}

bool OpenMailWindow::OnCommand(HWND control, WORD code) {
    if (control != forward_icon_ || code != BN_CLICKED)
        return false;
    mail_.Forward(*this);
    return true;
}

void OpenMailWindow::OnClose() {
    mail_.Closing(*this);
}

bool OpenMailWindow::RefuseClose() {
    return mail_.RefusesClose(*this);
}

}  // namespace lumivex::practice
