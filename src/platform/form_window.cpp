#include "platform/form_window.h"

#include <windows.h>

namespace lumivex {
namespace {

FormEvents* EventsOf(HWND window) {
    return reinterpret_cast<FormEvents*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

std::optional<ScrollAction> ScrollActionOf(WPARAM wparam) {
    switch (LOWORD(wparam)) {
        case SB_LINELEFT:
            return ScrollAction::kLineLeft;
        case SB_LINERIGHT:
            return ScrollAction::kLineRight;
        case SB_PAGELEFT:
            return ScrollAction::kPageLeft;
        case SB_PAGERIGHT:
            return ScrollAction::kPageRight;
        case SB_LEFT:
            return ScrollAction::kToLeft;
        case SB_RIGHT:
            return ScrollAction::kToRight;
        case SB_THUMBPOSITION:
            return ScrollAction::kThumbPosition;
        case SB_THUMBTRACK:
            return ScrollAction::kThumbTrack;
        case SB_ENDSCROLL:
            return ScrollAction::kEndScroll;
        default:
            return std::nullopt;
    }
}

// Hands what the window system says to the form's events; what they leave goes to the
// window system's default handling.
std::optional<LRESULT> Dispatch(HWND form, FormEvents& events, UINT message, WPARAM wparam,
                                LPARAM lparam) {
    switch (message) {
        case WM_CREATE:
            events.Created(form);
            return 0;
        case WM_PAINT:
            return events.Painted(form) ? std::optional<LRESULT>(0) : std::nullopt;
        case WM_ERASEBKGND:
            return events.BackgroundErased(form) ? std::optional<LRESULT>(1) : std::nullopt;
        case WM_HSCROLL:
            if (const auto action = ScrollActionOf(wparam); action && lparam != 0) {
                events.Scrolled(form, reinterpret_cast<HWND>(lparam), *action, HIWORD(wparam));
            }
            return 0;
        case WM_COMMAND:
            events.ControlCommand(form, LOWORD(wparam), HIWORD(wparam));
            return 0;
        case WM_CTLCOLORSTATIC:
            if (const auto paint = events.ControlColors(reinterpret_cast<HWND>(lparam))) {
                const auto dc = reinterpret_cast<HDC>(wparam);
                ::SetTextColor(dc, PaintableColor(paint->text));
                ::SetBkColor(dc, PaintableColor(paint->back));
                return reinterpret_cast<LRESULT>(paint->brush->get());
            }
            return std::nullopt;
        case DM_GETDEFID:
            if (const auto id = events.DefaultButton()) {
                return MAKELRESULT(*id, DC_HASDEFID);
            }
            return std::nullopt;
        case WM_ACTIVATE:
            return events.Activated(form, LOWORD(wparam) != WA_INACTIVE) ? std::optional<LRESULT>(0)
                                                                          : std::nullopt;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return events.LeftButtonDown(form) ? std::optional<LRESULT>(0) : std::nullopt;
        case WM_LBUTTONUP:
            return events.LeftButtonUp(form, static_cast<short>(LOWORD(lparam)),
                                       static_cast<short>(HIWORD(lparam)))
                       ? std::optional<LRESULT>(0)
                       : std::nullopt;
        case WM_CAPTURECHANGED:
            events.CaptureLost(form);
            return 0;
        case WM_CLOSE:
            return events.CloseRefused(form) ? std::optional<LRESULT>(0) : std::nullopt;
        default:
            return std::nullopt;
    }
}

LRESULT CALLBACK FormProcedure(HWND form, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
        ::SetWindowLongPtrA(form, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    FormEvents* events = EventsOf(form);
    if (events == nullptr) {
        return ::DefWindowProcA(form, message, wparam, lparam);
    }
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(form, GWLP_USERDATA, 0);
        events->Destroyed(form);
        return ::DefWindowProcA(form, message, wparam, lparam);
    }
    if (const auto answer = Dispatch(form, *events, message, wparam, lparam)) {
        return *answer;
    }
    return ::DefWindowProcA(form, message, wparam, lparam);
}

}  // namespace

bool RegisterFormClass(const FormClass& form_class) {
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (::GetClassInfoExA(instance, form_class.name, &existing)) {
        return true;
    }
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &FormProcedure;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = form_class.name;
    if (form_class.icon_resource != 0) {
        const LPCSTR icon = MAKEINTRESOURCEA(form_class.icon_resource);
        wc.hIcon = static_cast<HICON>(::LoadImageA(instance, icon, IMAGE_ICON,
                                                   ::GetSystemMetrics(SM_CXICON),
                                                   ::GetSystemMetrics(SM_CYICON), 0));
        wc.hIconSm = static_cast<HICON>(::LoadImageA(instance, icon, IMAGE_ICON,
                                                     ::GetSystemMetrics(SM_CXSMICON),
                                                     ::GetSystemMetrics(SM_CYSMICON), 0));
    }
    if (form_class.background >= 0) {
        // Lives as long as the class, that is as long as the program.
        wc.hbrBackground =
            static_cast<HBRUSH>(CreateSolidColorBrush(form_class.background).release());
    }
    return ::RegisterClassExA(&wc) != 0;
}

WindowHandle CreateBorderlessForm(const char* class_name, const char* caption, int width,
                                  int height, FormEvents* events) {
    // A tool window has no taskbar button; WS_EX_CONTROLPARENT lets Tab walk the controls.
    return ::CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT, class_name, caption,
                             WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX | WS_SYSMENU, 0, 0, width,
                             height, nullptr, nullptr, ::GetModuleHandleA(nullptr), events);
}

void ShowForm(WindowHandle window) {
    ::ShowWindow(window, SW_SHOW);
    ::SetForegroundWindow(window);
}

void HideForm(WindowHandle window) {
    ::ShowWindow(window, SW_HIDE);
}

void CaptureMouse(WindowHandle window) {
    ::SetCapture(window);
}

bool IsInClientArea(WindowHandle window, int x, int y) {
    RECT client{};
    ::GetClientRect(window, &client);
    return ::PtInRect(&client, POINT{x, y}) != 0;
}

}  // namespace lumivex
