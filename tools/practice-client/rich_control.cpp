/*
 * Registers the RICHCNTL superclass of RichEdit20A and lets an InputBox take over some of its
 * messages. RichControlProc finds the InputBox through the window's user data, which Attach sets,
 * and gives it first say. Anything the InputBox does not take goes to the rich edit procedure, and
 * the text limit is raised as soon as the control has been created. ReplaceText keeps both the
 * bytes it was given and what the control shows afterwards, so CurrentLine can return the exact
 * bytes for as long as the display is unchanged.
 */
#include "rich_control.h"

#include <richedit.h>

#include "superclass.h"

namespace lumivex::practice {
namespace {

// Filled by EnsureSuperclass with RichEdit20A's procedure. Every base call in this file goes
// through it.
WNDPROC rich_edit_proc = nullptr;

std::string ControlText(HWND control) {
    const int length = ::GetWindowTextLengthA(control);
    std::string text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, '\0');
    const int copied = ::GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied < 0 ? 0 : copied));
    return text;
}

LRESULT CALLBACK RichControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Null until Attach runs, so earlier messages, WM_CREATE among them, go straight to the base
    // procedure.
    auto* input = reinterpret_cast<InputBox*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    LRESULT result = 0;
    if (input != nullptr && input->Handle(message, wparam, lparam, result))
        return result;
    if (message == WM_CREATE) {
        // Texts of any length: the control's own limit is 32767 characters.
        const LRESULT created = ::CallWindowProcA(rich_edit_proc, window, message, wparam, lparam);
        ::CallWindowProcA(rich_edit_proc, window, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
        return created;
    }
    return ::CallWindowProcA(rich_edit_proc, window, message, wparam, lparam);
}

}  // namespace

bool EnsureRichControlClass(HINSTANCE instance) {
    // The rich-text classes exist once their library is loaded.
    if (::LoadLibraryA("riched20.dll") == nullptr)
        return false;
    return EnsureSuperclass(instance, "RICHCNTL", "RichEdit20A", RichControlProc, &rich_edit_proc);
}

void InputBox::Attach(HWND control) {
    control_ = control;
    ::SetWindowLongPtrA(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

std::string InputBox::CurrentLine() const {
    std::string shown = ControlText(control_);
    // If a person edits the box, the shown text differs from set_shown_ and the edited text is
    // returned. Otherwise the set bytes come back unchanged, even where the control displays them
    // differently.
    return shown == set_shown_ ? set_bytes_ : shown;
}

void InputBox::ReplaceText(const char* text) {
    // EM_REPLACESEL takes the text as plain text; WM_SETTEXT would read a text that
    // starts with "{\rtf" as rich-text format.
    ::CallWindowProcA(rich_edit_proc, control_, EM_SETSEL, 0, -1);
    ::CallWindowProcA(rich_edit_proc, control_, EM_REPLACESEL, FALSE,
                      reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
    // A null text counts as empty.
    set_bytes_ = text != nullptr ? text : "";
    set_shown_ = ControlText(control_);
}

bool InputBox::Handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    switch (message) {
        case WM_SETTEXT:
            ReplaceText(reinterpret_cast<const char*>(lparam));
            // OnTextSet sees both remembered strings already updated, and runs before the sender
            // of WM_SETTEXT gets TRUE.
            OnTextSet();
            result = TRUE;
            return true;
        case WM_KEYDOWN:
            // Enter arrives as WM_CHAR 13; the key itself must not start a new line.
            if (wparam == VK_RETURN)
                return true;
            return false;
        case WM_CHAR:
            if (wparam != '\r')
                return false;
            // Nothing of this object is touched after OnEnter returns.
            OnEnter(CurrentLine());
            return true;
        case WM_NCDESTROY:
            ::SetWindowLongPtrA(control_, GWLP_USERDATA, 0);
            control_ = nullptr;
            return false;
        default:
            return false;
    }
}

}  // namespace lumivex::practice
