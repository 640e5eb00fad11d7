#pragma once

namespace lumivex {

// A rectangle in twips (1440 per inch), inside a window from its top-left corner.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The same rectangle in pixels of a given screen.
struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Twips to pixels at the screen's pixels per inch, rounded half to even.
int TwipsToPixels(double twips, int pixels_per_inch);

// Each edge and size converted on its own, so a control keeps its size in pixels
// wherever it sits.
PixelBox ToPixels(const TwipsRect& twips, int pixels_per_inch_x, int pixels_per_inch_y);

// The height that asks the font mapper for a font of this many points (negative: the
// character height without the internal leading), rounded half to even.
int FontHeightForPoints(double points, int pixels_per_inch_y);

}  // namespace lumivex
