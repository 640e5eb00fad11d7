/*
 * Superclasses the system list box as "_AOL_Tree" and ties each such list to a MailList through
 * the window's user data. MailListProc offers every message to MailList::Handle first and passes
 * whatever it leaves to the saved list-box procedure. Create must run before a list is linked to
 * its MailList, and WM_NCDESTROY unlinks it again. Enter on a selected row calls the open_row
 * callback with the row's index and its text.
 */
#include "mail_list.h"

#include "layout.h"
#include "superclass.h"

namespace lumivex::practice {
namespace {

constexpr char kMailTreeClass[] = "_AOL_Tree";
// Set by EnsureSuperclass to the list box's own procedure; MailListProc forwards to it, so it must
// be set before any "_AOL_Tree" window gets a message.
WNDPROC list_box_proc = nullptr;

LRESULT CALLBACK MailListProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Zero until Create stores `this` and again after WM_NCDESTROY, so messages in those times go
    // straight to the list box.
    auto* list = reinterpret_cast<MailList*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    LRESULT result = 0;
    if (list != nullptr && list->Handle(message, wparam, lparam, result))
        return result;
    return ::CallWindowProcA(list_box_proc, window, message, wparam, lparam);
}

}  // namespace

bool EnsureMailListClass(HINSTANCE instance) {
    return EnsureSuperclass(instance, kMailTreeClass, "LISTBOX", MailListProc, &list_box_proc);
}

bool MailList::Create(HWND parent, const RECT& place, int id, OpenRow open_row) {
    auto* instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent, GWLP_HINSTANCE));
    if (!EnsureMailListClass(instance))
        return false;
    const RECT scaled = Scaled(place);
    list_ = ::CreateWindowExA(
        0, kMailTreeClass, "",
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS,
        scaled.left, scaled.top, scaled.right - scaled.left, scaled.bottom - scaled.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (list_ == nullptr)
        return false;
    ::SendMessageA(list_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
    // The callback is stored before the user data links the list, so an Enter that arrives once
    // the list is linked always finds it set.
    open_row_ = std::move(open_row);
    ::SetWindowLongPtrA(list_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return true;
}

bool MailList::Fill(const std::vector<std::string>& rows) {
    ::SendMessageA(list_, LB_RESETCONTENT, 0, 0);
    // A failed LB_ADDSTRING does not stop the loop: the later rows still go in, and only the
    // result reports the gap.
    bool all_added = true;
    for (const std::string& row : rows) {
        if (::SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str())) < 0)
            all_added = false;
    }
    return all_added;
}

std::string MailList::RowText(int row) const {
    const LRESULT length = ::SendMessageA(list_, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    if (length == LB_ERR)
        return {};
    // The 8-bit text may take up to twice the characters of the wide one it is kept as.
    std::string text(static_cast<std::size_t>(length) * 2 + 1, '\0');
    const LRESULT copied = ::SendMessageA(list_, LB_GETTEXT, static_cast<WPARAM>(row),
                                          reinterpret_cast<LPARAM>(text.data()));
    // LB_GETTEXT returns the characters copied without the terminator, or the negative LB_ERR,
    // which gives an empty string; for example, a length of 5 makes an 11-byte buffer, which is
    // cut back to 5.
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

int MailList::SelectedRow() const {
    return static_cast<int>(::SendMessageA(list_, LB_GETCURSEL, 0, 0));
}

void MailList::DeleteRow(int row) {
    ::SendMessageA(list_, LB_DELETESTRING, static_cast<WPARAM>(row), 0);
}

bool MailList::Handle(UINT message, WPARAM wparam, LPARAM, LRESULT& result) {
    switch (message) {
        case WM_KEYDOWN: {
            if (wparam != VK_RETURN)
                return false;
            const int row = SelectedRow();
            // With no selection LB_GETCURSEL gives -1 and nothing opens, yet Enter is still
            // consumed here rather than passed to the list box.
            if (row >= 0 && open_row_)
                open_row_(row, RowText(row));
            result = 0;
            return true;
        }
        // The list is unlinked before the list box's own WM_NCDESTROY runs; returning false still
        // hands the message on to it.
        case WM_NCDESTROY:
            ::SetWindowLongPtrA(list_, GWLP_USERDATA, 0);
            list_ = nullptr;
            return false;
        default:
            return false;
    }
}

}  // namespace lumivex::practice
