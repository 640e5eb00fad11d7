/*
 * Builds the mailbox and saved-mail windows from their child controls and sends a click on either
 * window's Delete icon to MailDesk::DeleteSelected. Each list's open callback carries its list's
 * name ("1" to "3", or "saved") to MailDesk::OpenRow, so the desk knows which list a row came
 * from. Build must run before Fill or any click, because the lists and the delete icon handle are
 * set there.
 */
#include "mailbox_windows.h"

#include "child_controls.h"
#include "mail_desk.h"

namespace lumivex::practice {
namespace {

constexpr const char* kPageNames[MailboxWindow::kPages] = {"New Mail", "Old Mail", "Sent Mail"};
constexpr const char* kMailboxIcons[7] = {"Read",   "Keep As New", "Status", "Save",
                                          "Ignore", "Help",        "Delete"};
constexpr const char* kSavedMailIcons[5] = {"Read", "Status", "Save", "Delete", "Help"};
// One-based positions of "Delete" in the icon tables: the seventh of the mailbox's seven icons and
// the fourth of the saved window's five.
constexpr int kMailboxDeleteIcon = 7;
constexpr int kSavedMailDeleteIcon = 4;
// All lists share this id, but each has a different parent (a tab page or the saved window), so no
// two siblings share it.
constexpr int kListId = 2000;

}  // namespace

bool MailboxWindow::Build() {
    HWND tabs = AddChild({"_AOL_TabControl", ""}, {8, 8, 480, 250});
    if (tabs == nullptr)
        return false;
    for (int page = 0; page < kPages; ++page) {
        // Only the first page shows; the others sit behind it, as unselected tabs do.
        HWND tab_page =
            CreateChildControl(tabs, {"_AOL_TabPage", kPageNames[page]}, {4, 24, 468, 238}, page);
        if (tab_page == nullptr)
            return false;
        if (page != 0)
            ::ShowWindow(tab_page, SW_HIDE);
        // Page 0 becomes list "1" and page 2 becomes list "3", which matches the one-based pages
        // that Fill takes.
        const std::string list_name = std::to_string(page + 1);
        if (!lists_[static_cast<std::size_t>(page)].Create(
                tab_page, {4, 4, 460, 210}, kListId,
                [this, list_name](int row, const std::string& text) {
                    mail_.OpenRow(list_name, row, text);
                }))
            return false;
    }
    for (int i = 0; i < 7; ++i) {
        // Icons sit 70 units apart and are 68 wide: the last one (i = 6) spans 428 to 496.
        const int left = 8 + i * 70;
        HWND icon = AddChild({"_AOL_Icon", kMailboxIcons[i]}, {left, 256, left + 68, 282});
        if (icon == nullptr)
            return false;
        // i is zero-based, so i == 6 picks the seventh icon, "Delete".
        if (i + 1 == kMailboxDeleteIcon)
            delete_icon_ = icon;
    }
    return true;
}

bool MailboxWindow::Fill(int page, const std::vector<std::string>& rows) {
    if (page < 1 || page > kPages)
        return false;
    return lists_[static_cast<std::size_t>(page - 1)].Fill(rows);
}

bool MailboxWindow::OnCommand(HWND control, WORD code) {
    if (control != delete_icon_ || code != BN_CLICKED)
        return false;
    // Deletes only from the first page's list, named "1", which is the page Build leaves showing.
    mail_.DeleteSelected(lists_[0], "1");
    return true;
}

bool SavedMailWindow::Build() {
    if (!list_.Create(
            window(), {8, 8, 400, 200}, kListId,
            [this](int row, const std::string& text) { mail_.OpenRow("saved", row, text); }))
        return false;
    for (int i = 0; i < 5; ++i) {
        // Icons sit 78 apart and are 74 wide: the delete icon (i = 3) spans 242 to 316.
        const int left = 8 + i * 78;
        HWND icon = AddChild({"_AOL_Icon", kSavedMailIcons[i]}, {left, 208, left + 74, 234});
        if (icon == nullptr)
            return false;
        if (i + 1 == kSavedMailDeleteIcon)
            delete_icon_ = icon;
    }
    return true;
}

bool SavedMailWindow::OnCommand(HWND control, WORD code) {
    if (control != delete_icon_ || code != BN_CLICKED)
        return false;
    mail_.DeleteSelected(list_, "saved");
    return true;
}

}  // namespace lumivex::practice
