/*
 * Implements a colour-swatch window class whose colour value lives in its single extra window
 * slot, so ReadPreviewColor can read it through GetWindowLongPtr, even across processes.
 * CreatePreviewBox stores the button-face reference first, and SetPreviewColor replaces it and
 * invalidates the box. Each WM_PAINT fills the client area with a brush made from the stored
 * value. RegisterPreviewClass must run before a box is created.
 */
#include "platform/preview_box.h"

#include <windows.h>

#include "platform/gdi_objects.h"

namespace lumivex {
namespace {

constexpr int kColorSlot = 0;

void PaintPreview(HWND preview) {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(preview, &paint);
    RECT client;
    ::GetClientRect(preview, &client);
    // A new brush is built from the stored value on each paint and deleted when `brush` leaves
    // scope.
    const GdiObject brush = CreateSolidColorBrush(ReadPreviewColor(preview));
    ::FillRect(dc, &client, static_cast<HBRUSH>(brush.get()));
    ::EndPaint(preview, &paint);
}

LRESULT CALLBACK PreviewProcedure(HWND preview, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT:
            PaintPreview(preview);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT fills it
        case WM_LBUTTONDOWN:
            ::SetFocus(preview);
            return 0;
        default:
            return ::DefWindowProcA(preview, message, wparam, lparam);
    }
}

}  // namespace

bool RegisterPreviewClass() {
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    // An already registered class counts as success.
    if (::GetClassInfoExA(instance, kPreviewClass, &existing)) {
        return true;
    }
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &PreviewProcedure;
    // One LONG_PTR holds the colour at offset kColorSlot, which is 0.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = kPreviewClass;
    return ::RegisterClassExA(&wc) != 0;
}

WindowHandle CreatePreviewBox(WindowHandle parent, const PixelRect& place, int id) {
    const HWND preview = ::CreateWindowExA(
        WS_EX_CLIENTEDGE, kPreviewClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, place.left,
        place.top, place.width, place.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleA(nullptr), nullptr);
    ::SetWindowLongPtrA(preview, kColorSlot, kButtonFaceReference);
    return preview;
}

// FALSE skips the erase, since WM_PAINT fills the whole client area anyway.
void SetPreviewColor(WindowHandle preview, int32_t color) {
    ::SetWindowLongPtrA(preview, kColorSlot, color);
    ::InvalidateRect(preview, nullptr, FALSE);
}

int32_t ReadPreviewColor(WindowHandle preview) {
    // A null window reads as 0, which paints as black.
    if (preview == nullptr) {
        return 0;
    }
    // The value is narrowed back to the 32 bits it was stored from.
    return static_cast<int32_t>(::GetWindowLongPtrA(preview, kColorSlot));
}

}  // namespace lumivex
