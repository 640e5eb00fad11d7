/*
 * Gives the client's modal windows one window class and a procedure that finds each window's
 * ModalWindow through GWLP_USERDATA, plus a loop that handles messages until such a window is
 * gone. Create passes the object as the creation parameter, and Proc stores it on WM_NCCREATE,
 * routes control commands to OnCommand and records the caption on WM_CLOSE. At WM_NCDESTROY, Proc
 * detaches the object and hands it to ServiceWindows::Forget, after which the object must not be
 * touched.
 */
#include "modal_window.h"

#include <string_view>

#include "layout.h"
#include "message_arrival.h"
#include "service_windows.h"

namespace lumivex::practice {
namespace {

constexpr char kClassName[] = "_AOL_Modal";

}  // namespace

void HoldUntilClosed(HWND window) {
    MSG message;
    while (::IsWindow(window)) {
        // Sent messages are handled inside PeekMessage and the wait; a sent WM_CLOSE can
        // take the window away without any posted message to wake a GetMessage.
        while (::IsWindow(window) && ::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            // WM_QUIT is posted again so that the loop around this one also sees it and ends.
            if (message.message == WM_QUIT) {
                ::PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            DispatchPosted(message);
        }
        // With MWMO_INPUTAVAILABLE the wait returns at once when input is already queued, so the
        // loop never sleeps on a message it has not yet removed.
        if (::IsWindow(window))
            ::MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

ModalWindow::~ModalWindow() {
    if (window_ != nullptr) {
        ::SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
        ::DestroyWindow(window_);
    }
}

ModalWindow* ModalWindow::Of(HWND window) {
    char class_name[16] = {};
    // A class name longer than 15 characters is cut short here and so never matches.
    if (!::IsWindow(window) || ::GetClassNameA(window, class_name, sizeof class_name) == 0 ||
        std::string_view(class_name) != kClassName) {
        return nullptr;
    }
    return reinterpret_cast<ModalWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

bool ModalWindow::EnsureClass(HINSTANCE instance) {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (::GetClassInfoExA(instance, kClassName, &existing))
        return true;
    WNDCLASSEXA modal{};
    modal.cbSize = sizeof modal;
    modal.style = CS_HREDRAW | CS_VREDRAW;
    modal.lpfnWndProc = &ModalWindow::Proc;
    modal.hInstance = instance;
    modal.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    modal.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    modal.lpszClassName = kClassName;
    // A registration made by someone else between the lookup and this call still counts as
    // success.
    return ::RegisterClassExA(&modal) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool ModalWindow::Create(HWND owner, const std::string& caption, SIZE size) {
    auto* instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    if (!EnsureClass(instance))
        return false;
    const SIZE scaled = Scaled(size);
    ::CreateWindowExA(WS_EX_DLGMODALFRAME, kClassName, caption.c_str(),
                      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, Scaled(160), Scaled(120),
                      scaled.cx, scaled.cy, owner, nullptr, instance, this);
    // Proc sets window_ during WM_NCCREATE, inside CreateWindowExA, so this tells whether the
    // window came to be.
    return window_ != nullptr;
}

std::string ModalWindow::Caption() const {
    char caption[256] = {};
    const int length = ::GetWindowTextA(window_, caption, sizeof caption);
    // A caption longer than 255 characters comes back cut short.
    return std::string(caption, static_cast<std::size_t>(length < 0 ? 0 : length));
}

HWND ModalWindow::AddChild(const ChildWindowPlan& child, const RECT& place) {
    // Each call takes the next identifier (1000, 1001 ...), even when the control is not made.
    return CreateChildControl(window_, child, place, next_child_id_++);
}

LRESULT CALLBACK ModalWindow::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<ModalWindow*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
        self->window_ = window;
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Messages that come before WM_NCCREATE, or after the object is detached, find no object and
    // get default handling.
    auto* self = reinterpret_cast<ModalWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr)
        return ::DefWindowProcA(window, message, wparam, lparam);
    switch (message) {
        case WM_COMMAND:
            // lParam 0 means the command did not come from a control, so it gets default handling;
            // HIWORD of wParam is the notification code.
            if (lparam != 0 && self->OnCommand(reinterpret_cast<HWND>(lparam), HIWORD(wparam)))
                return 0;
            break;
        case WM_CLOSE:
            // The caption is read and recorded while the window still exists.
            self->services_.Closed(self->Caption());
            ::DestroyWindow(window);
            return 0;
        case WM_NCDESTROY: {
            // Default handling runs first. The object is let go only after that, because Forget
            // deletes it and nothing may use self afterwards.
            const LRESULT result = ::DefWindowProcA(window, message, wparam, lparam);
            ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
            self->window_ = nullptr;
            self->services_.Forget(self);  // deletes self
            return result;
        }
        default:
            break;
    }
    return ::DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace lumivex::practice
