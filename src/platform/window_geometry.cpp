/*
 * Thin wrappers over the window system for a window's z-order, outer rectangle and position, the
 * screen's size and pixels per inch, and twip and pixel conversion. The conversions read the
 * screen's pixels per inch again on every call.
 */
#include "platform/window_geometry.h"

#include <windows.h>

#include <cmath>

namespace lumivex {
namespace {

// Reads one capability of the whole screen's device context and falls back to 96 when the reading
// is zero or negative, so the conversions below never divide by zero.
int DeviceCaps(int index) {
    HDC screen = ::GetDC(nullptr);
    const int value = ::GetDeviceCaps(screen, index);
    ::ReleaseDC(nullptr, screen);
    return value > 0 ? value : 96;
}

}  // namespace

void SetTopmost(WindowHandle window, bool topmost) {
    ::SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE);
}

void RaiseAmongTopmost(WindowHandle window) {
    // NOACTIVATE leaves the focus where it is. The not-topmost call has to come first, and the
    // window ends up topmost even if it was not before.
    constexpr UINT kKeepPlaceAndFocus = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    ::SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlaceAndFocus);
    ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlaceAndFocus);
}

bool IsTopmost(WindowHandle window) {
    return (::GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

PixelRect WindowRect(WindowHandle window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    // RECT holds the right and bottom edges, so width and height are the differences. A failed
    // read leaves all four values at zero.
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void MoveWindowTo(WindowHandle window, int left, int top) {
    ::SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int ScreenWidthPixels() { return ::GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeightPixels() { return ::GetSystemMetrics(SM_CYSCREEN); }
int PixelsPerInchX() { return DeviceCaps(LOGPIXELSX); }
int PixelsPerInchY() { return DeviceCaps(LOGPIXELSY); }

// At 96 pixels per inch, 1440 twips give 96 pixels; at 120, 15 twips give 1.25, which rounds to 1.
int TwipsToPixelsX(double twips) {
    return static_cast<int>(std::lround(twips * PixelsPerInchX() / 1440.0));
}
int TwipsToPixelsY(double twips) {
    return static_cast<int>(std::lround(twips * PixelsPerInchY() / 1440.0));
}
double PixelsToTwipsX(int pixels) { return pixels * 1440.0 / PixelsPerInchX(); }
double PixelsToTwipsY(int pixels) { return pixels * 1440.0 / PixelsPerInchY(); }

void ReleaseMouseCapture() { ::ReleaseCapture(); }
void MinimiseWindow(WindowHandle window) { ::ShowWindow(window, SW_MINIMIZE); }

}  // namespace lumivex
