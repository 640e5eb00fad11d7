#include "app/twips_layout.h"

#include "util/rounding.h"

namespace lumivex {
namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kPointsPerInch = 72.0;
}  // namespace

int TwipsToPixels(double twips, int pixels_per_inch) {
    return static_cast<int>(RoundHalfEven(twips * pixels_per_inch / kTwipsPerInch));
}

PixelBox ToPixels(const TwipsRect& twips, int pixels_per_inch_x, int pixels_per_inch_y) {
    return PixelBox{TwipsToPixels(twips.left, pixels_per_inch_x),
                    TwipsToPixels(twips.top, pixels_per_inch_y),
                    TwipsToPixels(twips.width, pixels_per_inch_x),
                    TwipsToPixels(twips.height, pixels_per_inch_y)};
}

int FontHeightForPoints(double points, int pixels_per_inch_y) {
    return -static_cast<int>(RoundHalfEven(points * pixels_per_inch_y / kPointsPerInch));
}

}  // namespace lumivex
