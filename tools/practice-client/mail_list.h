#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace lumivex::practice {

// "_AOL_Tree": the client's mail list, a superclass of the window system's list box, so
// it answers the list-box messages (LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT,
// LB_SETCURSEL ...). Each row is the text of one mail, "DATE" TAB "SENDER" TAB "SUBJECT".
// Enter (a WM_KEYDOWN with VK_RETURN, as a posted key press) opens the selected row.
// Registered once a process; a list made without a MailList behind it is a plain list.
bool EnsureMailListClass(HINSTANCE instance);

class MailList {
  public:
    using OpenRow = std::function<void(int row, const std::string& text)>;

    // Makes the list as a child of `parent` (its rows in the order given, never sorted).
    bool Create(HWND parent, const RECT& place, int id, OpenRow open_row);
    HWND list() const { return list_; }

    // Replaces the rows; false when one could not be added.
    bool Fill(const std::vector<std::string>& rows);
    std::string RowText(int row) const;
    int SelectedRow() const;  // -1: none
    void DeleteRow(int row);

    bool Handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

  private:
    HWND list_ = nullptr;
    OpenRow open_row_;
};

}  // namespace lumivex::practice
