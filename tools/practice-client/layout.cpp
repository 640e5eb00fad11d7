/*
 * Scales layout values given in 96-dpi pixels to the screen's vertical density and measures text
 * in the dialog font. The density is read once and then cached for all later scaling.
 */
#include "layout.h"

namespace lumivex::practice {

int ScreenDpi() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // Falls back to 96 when the device reports none, so scaling then leaves values as they are.
    return dpi > 0 ? dpi : 96;
}

int Scaled(int pixels) {
    // A static local, measured on the first call only; a later change of density is not seen.
    static const int dpi = ScreenDpi();
    // MulDiv rounds the product; at 144 dpi, 8 becomes 12.
    return ::MulDiv(pixels, dpi, 96);
}

RECT Scaled(const RECT& place) {
    return {Scaled(place.left), Scaled(place.top), Scaled(place.right), Scaled(place.bottom)};
}

SIZE Scaled(SIZE size) {
    return {Scaled(size.cx), Scaled(size.cy)};
}

HFONT ControlFont() {
    return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

int TextWidth(std::string_view text) {
    HDC screen = ::GetDC(nullptr);
    // The font is selected so the extent matches how the controls draw text; the previous object
    // is put back before the DC is released.
    const HGDIOBJ previous = ::SelectObject(screen, ControlFont());
    SIZE size{};
    ::GetTextExtentPoint32A(screen, text.data(), static_cast<int>(text.size()), &size);
    ::SelectObject(screen, previous);
    ::ReleaseDC(nullptr, screen);
    return size.cx;
}

}  // namespace lumivex::practice
