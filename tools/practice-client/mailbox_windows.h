#pragma once
#include <array>
#include <string>
#include <vector>

#include "document_window.h"
#include "mail_list.h"

namespace lumivex::practice {

class MailDesk;

// The mailbox window, "Online Mailbox". Its children, in this order: the tab control
// ("_AOL_TabControl") holding three tab pages ("_AOL_TabPage": new, old and sent mail),
// each holding one mail list ("_AOL_Tree"), then seven icons ("_AOL_Icon"), the seventh
// of which, "Delete", deletes the selected row of the first page's list (the page shown).
class MailboxWindow : public DocumentWindow {
  public:
    static constexpr const char* kCaption = "Online Mailbox";
    static constexpr int kPages = 3;

    MailboxWindow(Desktop& desktop, MailDesk& mail) : DocumentWindow(desktop), mail_(mail) {}

    bool Build();
    // Replaces the rows of page 1, 2 or 3.
    bool Fill(int page, const std::vector<std::string>& rows);

  private:
    bool OnCommand(HWND control, WORD code) override;

    MailDesk& mail_;
    std::array<MailList, kPages> lists_;
    HWND delete_icon_ = nullptr;
};

// "Incoming/Saved Mail": its children, in this order: the mail list ("_AOL_Tree") and
// five icons ("_AOL_Icon"), the fourth of which, "Delete", deletes the selected row.
class SavedMailWindow : public DocumentWindow {
  public:
    static constexpr const char* kCaption = "Incoming/Saved Mail";

    SavedMailWindow(Desktop& desktop, MailDesk& mail) : DocumentWindow(desktop), mail_(mail) {}

    bool Build();
    bool Fill(const std::vector<std::string>& rows) { return list_.Fill(rows); }

  private:
    bool OnCommand(HWND control, WORD code) override;

    MailDesk& mail_;
    MailList list_;
    HWND delete_icon_ = nullptr;
};

}  // namespace lumivex::practice
