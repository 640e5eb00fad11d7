/*
 * Creates a document window's child controls. PrepareClass lowercases the planned class name,
 * makes sure the matching window class is registered (rich text, people list, mail list, a
 * check-box superclass, or a panel for any name the window system does not know) and picks that
 * control's style. CreateChildControl then scales the place, creates the control with its id and
 * gives it the control font. A style of 0 is the failure signal between the two, since every style
 * PrepareClass returns on success includes WS_CHILD.
 */
#include "child_controls.h"

#include <richedit.h>

#include "layout.h"
#include "mail_list.h"
#include "panel_class.h"
#include "people_list.h"
#include "rich_control.h"
#include "superclass.h"

namespace lumivex::practice {
namespace {

// ASCII-only lowering, so a plan may spell a class in any case ("RichCntl" matches "richcntl");
// bytes outside A-Z are left as they are.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Looks among this module's registered classes first, then the system's (null instance), so both
// "BUTTON" and a class registered earlier count as known.
bool IsKnownClass(HINSTANCE instance, const char* class_name) {
    WNDCLASSEXA info{};
    info.cbSize = sizeof info;
    return ::GetClassInfoExA(instance, class_name, &info) ||
           ::GetClassInfoExA(nullptr, class_name, &info);
}

// The style of a control of this class, and whether the class could be made ready.
DWORD PrepareClass(HINSTANCE instance, const std::string& class_name) {
    const std::string lower = Lower(class_name);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    if (lower == "richcntl") {
        if (!EnsureRichControlClass(instance))
            return 0;
        return child | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL;
    }
    if (lower == "_aol_listbox") {
        if (!EnsurePeopleListClass(instance))
            return 0;
        return child | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    }
    if (lower == "_aol_tree") {
        if (!EnsureMailListClass(instance))
            return 0;
        return child | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS;
    }
    if (lower == "_aol_checkbox") {
        if (!EnsureSuperclass(instance, "_AOL_Checkbox", "BUTTON", nullptr, nullptr))
            return 0;
        return child | BS_AUTOCHECKBOX;
    }
    if (lower == "edit")
        return child | WS_BORDER | ES_AUTOHSCROLL;
    if (lower == "listbox")
        return child | WS_BORDER | LBS_NOTIFY;
    if (lower == "combobox")
        return child | CBS_DROPDOWN;
    // A known class is used with the plain child style; only a still-unknown name is registered as
    // a panel.
    if (IsKnownClass(instance, class_name.c_str()))
        return child;
    return EnsurePanelClass(instance, class_name.c_str()) ? child : 0;
}

}  // namespace

HWND CreateChildControl(HWND parent, const ChildWindowPlan& plan, const RECT& place, int id) {
    auto* instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent, GWLP_HINSTANCE));
    // 0 means the class could not be made ready, and no window is created.
    const DWORD style = PrepareClass(instance, plan.class_name);
    if (style == 0)
        return nullptr;
    // Width and height are taken from the scaled corners, not scaled separately.
    const RECT scaled = Scaled(place);
    HWND control = ::CreateWindowExA(
        0, plan.class_name.c_str(), plan.text.c_str(), style, scaled.left, scaled.top,
        scaled.right - scaled.left, scaled.bottom - scaled.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // The font goes only to a control that exists; FALSE asks for no immediate redraw.
    if (control != nullptr)
        ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
    return control;
}

}  // namespace lumivex::practice
