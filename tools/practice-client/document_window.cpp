/*
 * Ties each DocumentWindow object to its MDI child by passing `this` in MDICREATESTRUCTA's lParam.
 * Proc stores that pointer in GWLP_USERDATA at WM_NCCREATE and hands WM_COMMAND and WM_CLOSE to
 * the virtual hooks. At WM_NCDESTROY it breaks the link and has the Desktop delete the object. Of
 * checks the class name before it trusts the user data of any window.
 */
#include "document_window.h"

#include <string_view>

#include "desktop.h"
#include "layout.h"

namespace lumivex::practice {

namespace {
constexpr char kDocumentClass[] = "AOL Child";
}

bool DocumentWindow::EnsureClass(HINSTANCE instance) {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    // A class that is already registered is reused, so EnsureClass can be called more than once.
    if (::GetClassInfoExA(instance, kDocumentClass, &existing))
        return true;
    WNDCLASSEXA document{};
    document.cbSize = sizeof document;
    document.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    document.lpfnWndProc = &DocumentWindow::Proc;
    document.hInstance = instance;
    document.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    document.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    document.lpszClassName = kDocumentClass;
    // A registration that loses to an earlier one still counts as success.
    return ::RegisterClassExA(&document) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

DocumentWindow* DocumentWindow::Of(HWND window) {
    char class_name[16] = {};
    if (!::IsWindow(window) || ::GetClassNameA(window, class_name, sizeof class_name) == 0 ||
        std::string_view(class_name) != kDocumentClass) {
        return nullptr;
    }
    return reinterpret_cast<DocumentWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

bool DocumentWindow::Create(HWND mdi_client, const std::string& caption, const RECT& at_96) {
    const RECT place = Scaled(at_96);
    MDICREATESTRUCTA create{};
    create.szClass = kDocumentClass;
    create.szTitle = caption.c_str();
    create.hOwner = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(mdi_client, GWLP_HINSTANCE));
    create.x = place.left;
    create.y = place.top;
    create.cx = place.right - place.left;
    create.cy = place.bottom - place.top;
    // This is how the object reaches Proc at WM_NCCREATE.
    create.lParam = reinterpret_cast<LPARAM>(this);
    ::SendMessageA(mdi_client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create));
    // Success is judged by window_, which Proc sets during creation, not by the result of the
    // send.
    return window_ != nullptr;
}

std::string DocumentWindow::Caption() const {
    const int length = ::GetWindowTextLengthA(window_);
    // The buffer holds length plus 1 for the terminator; a negative length counts as 0, and the
    // string is trimmed to the number of characters actually copied.
    std::string caption(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, '\0');
    const int copied = ::GetWindowTextA(window_, caption.data(), static_cast<int>(caption.size()));
    caption.resize(static_cast<std::size_t>(copied < 0 ? 0 : copied));
    return caption;
}

HWND DocumentWindow::AddChild(const ChildWindowPlan& child, const RECT& place) {
    return CreateChildControl(window_, child, place, next_child_id_++);
}

LRESULT CALLBACK DocumentWindow::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Messages that arrive before WM_NCCREATE find no object and get default handling.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
        // For an MDI child, lpCreateParams points at the MDICREATESTRUCTA passed to WM_MDICREATE.
        const auto* mdi = static_cast<const MDICREATESTRUCTA*>(create->lpCreateParams);
        auto* self = reinterpret_cast<DocumentWindow*>(mdi->lParam);
        self->window_ = window;
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<DocumentWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr)
        return ::DefMDIChildProcA(window, message, wparam, lparam);
    switch (message) {
        case WM_COMMAND:
            // An lparam of 0 means the command came from a menu or an accelerator, not from a
            // control, so it goes to default handling.
            if (lparam != 0 && self->OnCommand(reinterpret_cast<HWND>(lparam), HIWORD(wparam))) {
                return 0;
            }
            break;
        case WM_CLOSE:
            if (self->RefuseClose())
                return 0;
            self->OnClose();
            break;
        case WM_NCDESTROY: {
            // Default handling runs first. Then the link is cleared, so any later message finds no
            // object, and the saved result is returned without touching `self` again.
            const LRESULT result = ::DefMDIChildProcA(window, message, wparam, lparam);
            ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
            self->window_ = nullptr;
            self->desktop_.Forget(self);  // deletes self
            return result;
        }
        default:
            break;
    }
    return ::DefMDIChildProcA(window, message, wparam, lparam);
}

}  // namespace lumivex::practice
