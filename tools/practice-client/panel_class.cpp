/*
 * Registers a window class whose procedure paints the window text centred in a grey frame, in a
 * font kept as a window property. It turns a left-button release into a BN_CLICKED command sent to
 * the parent.
 */
#include "panel_class.h"

#include <mutex>

#include "layout.h"

namespace lumivex::practice {
namespace {

constexpr char kFontProperty[] = "LumivexPanelFont";

HFONT PanelFont(HWND window) {
    const auto font = static_cast<HFONT>(::GetPropA(window, kFontProperty));
    // Without a WM_SETFONT, or after one with a null font, ControlFont() is used.
    return font != nullptr ? font : ControlFont();
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SETFONT:
            ::SetPropA(window, kFontProperty, reinterpret_cast<HANDLE>(wparam));
            // LOWORD(lParam) is WM_SETFONT's redraw flag.
            if (LOWORD(lparam) != 0)
                ::InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(PanelFont(window));
        case WM_NCDESTROY:
            ::RemovePropA(window, kFontProperty);
            return ::DefWindowProcA(window, message, wparam, lparam);
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = ::BeginPaint(window, &paint);
            RECT area;
            ::GetClientRect(window, &area);
            ::FillRect(dc, &area, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
            ::FrameRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
            char text[256] = {};
            // Text longer than 255 characters is painted cut short.
            const int length = ::GetWindowTextA(window, text, sizeof text);
            ::SetBkMode(dc, TRANSPARENT);
            ::SelectObject(dc, PanelFont(window));
            ::DrawTextA(dc, text, length, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            ::EndPaint(window, &paint);
            return 0;
        }
        case WM_SETTEXT: {
            const LRESULT result = ::DefWindowProcA(window, message, wparam, lparam);
            ::InvalidateRect(window, nullptr, TRUE);
            return result;
        }
        case WM_LBUTTONUP: {
            const auto id = static_cast<WORD>(::GetDlgCtrlID(window));
            ::SendMessageA(::GetParent(window), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(window));
            return 0;
        }
        default:
            return ::DefWindowProcA(window, message, wparam, lparam);
    }
}

}  // namespace

bool EnsurePanelClass(HINSTANCE instance, const char* class_name) {
    // The lock keeps threads from checking and registering at the same time.
    static std::mutex registering;
    const std::lock_guard lock(registering);
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (::GetClassInfoExA(instance, class_name, &existing))
        return true;
    WNDCLASSEXA panel{};
    panel.cbSize = sizeof panel;
    panel.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    panel.lpfnWndProc = PanelProc;
    panel.hInstance = instance;
    panel.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    panel.lpszClassName = class_name;
    return ::RegisterClassExA(&panel) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace lumivex::practice
