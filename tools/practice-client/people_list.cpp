/*
 * Makes "_AOL_Listbox" a list box superclass whose procedure hands each message first to the
 * PeopleList attached through GWLP_USERDATA, then to the list box procedure. Attach must run
 * before the list answers double clicks. The window's end detaches the object.
 */
#include "people_list.h"

#include "superclass.h"

namespace lumivex::practice {
namespace {

// Handed to EnsureSuperclass; PeopleListProc passes every unhandled message on to it.
WNDPROC list_box_proc = nullptr;

LRESULT CALLBACK PeopleListProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Before Attach, or after WM_NCDESTROY, no object is found and the list box behaves as a plain
    // one.
    auto* people = reinterpret_cast<PeopleList*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    LRESULT result = 0;
    if (people != nullptr && people->Handle(message, wparam, lparam, result))
        return result;
    return ::CallWindowProcA(list_box_proc, window, message, wparam, lparam);
}

}  // namespace

bool EnsurePeopleListClass(HINSTANCE instance) {
    return EnsureSuperclass(instance, "_AOL_Listbox", "LISTBOX", PeopleListProc, &list_box_proc);
}

void PeopleList::Attach(HWND list) {
    list_ = list;
    ::SetWindowLongPtrA(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

bool PeopleList::Fill(const std::vector<std::string>& names,
                      const std::vector<std::uint32_t>& records) {
    ::SendMessageA(list_, LB_RESETCONTENT, 0, 0);
    // With lists of different lengths, only the common part is added and the result is false.
    bool all_added = names.size() == records.size();
    for (std::size_t i = 0; i < names.size() && i < records.size(); ++i) {
        const LRESULT index =
            ::SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[i].c_str()));
        // A failed add gives a negative result (LB_ERR or LB_ERRSPACE).
        if (index < 0) {
            all_added = false;
            continue;
        }
        ::SendMessageA(list_, LB_SETITEMDATA, static_cast<WPARAM>(index),
                       static_cast<LPARAM>(records[i]));
    }
    return all_added;
}

bool PeopleList::Handle(UINT message, WPARAM, LPARAM, LRESULT& result) {
    switch (message) {
        case WM_LBUTTONDBLCLK: {
            // The first click of a double click has selected the entry under the pointer.
            const auto selected = static_cast<int>(::SendMessageA(list_, LB_GETCURSEL, 0, 0));
            if (selected >= 0)
                OnOpenMember(selected);
            result = 0;
            // The double click is kept from the list box procedure.
            return true;
        }
        case WM_NCDESTROY:
            ::SetWindowLongPtrA(list_, GWLP_USERDATA, 0);
            list_ = nullptr;
            // Returning false lets the list box do its own WM_NCDESTROY handling after the detach.
            return false;
        default:
            return false;
    }
}

}  // namespace lumivex::practice
