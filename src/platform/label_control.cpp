/*
 * Implements a self-painted label window class. RegisterLabelClass must run before CreateLabel,
 * which stores the back and fore colour values in the window's extra bytes. LabelProcedure paints
 * from those bytes, together with the font that WM_SETFONT stored there, and turns a left press
 * followed by a release inside the client area into a WM_COMMAND for the parent. The pressed flag
 * also lives in the extra bytes, so each label keeps its own state, and mouse capture ties the
 * release to the press.
 */
#include "platform/label_control.h"

#include <windows.h>

#include <string>

#include "platform/gdi_objects.h"

namespace lumivex {
namespace {

// The header's constant must equal the system's notification code so parents can handle the label
// like a static control's click.
static_assert(kLabelClicked == STN_CLICKED);

// The label's extra window bytes, one LONG_PTR each.
enum Slot : int { kBack = 0, kFore, kFont, kPressed, kSlotCount };

// The slot index times the pointer size gives the byte offset: kFont is slot 2, at offset 16 with
// 8-byte LONG_PTRs.
LONG_PTR Get(HWND label, Slot slot) {
    return ::GetWindowLongPtrA(label, slot * static_cast<int>(sizeof(LONG_PTR)));
}
void Set(HWND label, Slot slot, LONG_PTR value) {
    ::SetWindowLongPtrA(label, slot * static_cast<int>(sizeof(LONG_PTR)), value);
}

void PaintLabel(HWND label) {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(label, &paint);
    RECT client;
    ::GetClientRect(label, &client);
    // A fresh brush is made on each paint and deleted when `back` leaves scope after FillRect;
    // system-colour references resolve through PaintableColor.
    const GdiObject back = CreateSolidColorBrush(static_cast<int32_t>(Get(label, kBack)));
    ::FillRect(dc, &client, static_cast<HBRUSH>(back.get()));
    const auto font = reinterpret_cast<HFONT>(Get(label, kFont));
    // The old font is put back before EndPaint, so the device context is not left holding the
    // label's font.
    const HGDIOBJ previous = font != nullptr ? ::SelectObject(dc, font) : nullptr;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, PaintableColor(static_cast<int32_t>(Get(label, kFore))));
    char text[512];
    // Text beyond 511 characters is not drawn, since the buffer keeps room for the terminating
    // zero.
    const int length = ::GetWindowTextA(label, text, sizeof text);
    ::DrawTextA(dc, text, length, &client, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    if (previous != nullptr) {
        ::SelectObject(dc, previous);
    }
    ::EndPaint(label, &paint);
}

void TellParentClicked(HWND label) {
    const int id = ::GetDlgCtrlID(label);
    ::SendMessageA(::GetParent(label), WM_COMMAND,
                   MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(kLabelClicked)),
                   reinterpret_cast<LPARAM>(label));
}

LRESULT CALLBACK LabelProcedure(HWND label, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT:
            PaintLabel(label);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT fills it
        case WM_SETFONT:
            Set(label, kFont, static_cast<LONG_PTR>(wparam));
            // The label repaints only when the low word of lparam asks for a redraw.
            if (LOWORD(lparam) != 0)
                ::InvalidateRect(label, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return Get(label, kFont);
        case WM_SETTEXT: {
            // The default handler stores the text; the label is then repainted because WM_PAINT
            // reads the text anew each time.
            const LRESULT result = ::DefWindowProcA(label, message, wparam, lparam);
            ::InvalidateRect(label, nullptr, TRUE);
            return result;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // Capture sends the button-up here even when the pointer has left the label, so the
            // press is always cleared.
            Set(label, kPressed, 1);
            ::SetCapture(label);
            return 0;
        case WM_LBUTTONUP: {
            // The flag is cleared and capture released before the parent is told, because that
            // call may never come back.
            const bool pressed = Get(label, kPressed) != 0;
            Set(label, kPressed, 0);
            if (::GetCapture() == label)
                ::ReleaseCapture();
            RECT client;
            ::GetClientRect(label, &client);
            // Signed casts keep points left of or above the label negative, so PtInRect rejects
            // them instead of seeing large positive values.
            const POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
            if (pressed && ::PtInRect(&client, at)) {
                TellParentClicked(label);  // may not return: the "x" label ends the program
            }
            return 0;
        }
        // Losing capture to another window cancels the press, so a later button-up does not count
        // as a click.
        case WM_CAPTURECHANGED:
            Set(label, kPressed, 0);
            return 0;
        default:
            return ::DefWindowProcA(label, message, wparam, lparam);
    }
}

}  // namespace

bool RegisterLabelClass() {
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    // A second registration would fail, so an already existing class counts as success.
    if (::GetClassInfoExA(instance, kLabelClass, &existing)) {
        return true;
    }
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    // CS_DBLCLKS delivers a quick second press as WM_LBUTTONDBLCLK, which is handled the same as a
    // first press.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &LabelProcedure;
    // There is room for the four slots of Slot, kBack through kPressed.
    wc.cbWndExtra = kSlotCount * static_cast<int>(sizeof(LONG_PTR));
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = kLabelClass;
    return ::RegisterClassExA(&wc) != 0;
}

WindowHandle CreateLabel(WindowHandle parent, const PixelRect& place, std::string_view text, int id,
                         int32_t back_color, int32_t fore_color) {
    const std::string caption(text);
    const HWND label = ::CreateWindowExA(0, kLabelClass, caption.c_str(), WS_CHILD | WS_VISIBLE,
                                         place.left, place.top, place.width, place.height, parent,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                         ::GetModuleHandleA(nullptr), nullptr);
    // The colour values are stored as given; PaintableColor interprets them at paint time.
    Set(label, kBack, back_color);
    Set(label, kFore, fore_color);
    return label;
}

}  // namespace lumivex
