#pragma once
#include "fade/styled_line.h"

namespace lumivex {

// A colour in OKLab, the perceptual space: lightness L (0 black to 1 white) and the two
// opponent axes a (green to red) and b (blue to yellow). Equal distances here look like
// equal differences to the eye, which a straight RGB blend does not give.
struct Oklab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

// OKLab in polar form: lightness, chroma (distance from grey) and hue in radians.
struct Oklch {
    double lightness = 0;
    double chroma = 0;
    double hue = 0;
};

// sRGB (with the standard transfer curve) to OKLab and back. Going back clips each
// channel to 0..255 and rounds to the nearest; every 8-bit colour comes back to itself.
Oklab ToOklab(Rgb color);
Rgb FromOklab(const Oklab& color);

Oklch ToOklch(const Oklab& color);
Oklab FromOklch(const Oklch& color);

// The squared distance of two colours in OKLab: the rule by which a colour finds its
// nearest in a short palette (IRC, Discord, xterm), the same everywhere.
double OklabDistanceSquared(const Oklab& x, const Oklab& y);

}  // namespace lumivex
