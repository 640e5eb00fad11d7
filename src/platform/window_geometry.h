#pragma once
#include "platform/window_handle.h"

namespace lumivex {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// SetWindowPos with HWND_TOPMOST (or HWND_NOTOPMOST), SWP_NOMOVE | SWP_NOSIZE.
void SetTopmost(WindowHandle window, bool topmost);
bool IsTopmost(WindowHandle window);
// Puts a topmost window back at the top of the topmost windows, without activating it.
// Without a window manager (Wine on a bare X display or in its own desktop) another
// program's window that is clicked comes over topmost windows on the screen, though not
// in the window order; taking the window out of the topmost band for a moment and back in
// makes the display follow again.
void RaiseAmongTopmost(WindowHandle window);

// The window's outer rectangle on the screen, in pixels.
PixelRect WindowRect(WindowHandle window);
void MoveWindowTo(WindowHandle window, int left, int top);

// The screen's full size in pixels and its pixels per logical inch (x and y).
int ScreenWidthPixels();
int ScreenHeightPixels();
int PixelsPerInchX();
int PixelsPerInchY();

// Twips (1440 per inch) to pixels on this screen, rounded to the nearest pixel.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

void ReleaseMouseCapture();
void MinimiseWindow(WindowHandle window);

}  // namespace lumivex
