#pragma once
#include <optional>
#include <string_view>

#include "fade/styled_line.h"

namespace lumivex {

// The space a fade between given colours blends in. kRgb is the fades' own arithmetic,
// channel by channel; kOklab and kOklch blend perceptually, so the middle of two
// complementary colours is a clear colour instead of a muddy grey or brown.
enum class BlendSpace { kRgb, kOklab, kOklch };

// Which way round the hue circle an OKLCH blend goes.
enum class HuePath { kShorter, kLonger };

struct Blend {
    BlendSpace space = BlendSpace::kRgb;
    HuePath hue = HuePath::kShorter;
    friend bool operator==(const Blend&, const Blend&) = default;
};

// "rgb", "oklab", "oklch"; "shorter", "longer"; nullopt for any other name.
std::optional<BlendSpace> BlendSpaceNamed(std::string_view name);
std::optional<HuePath> HuePathNamed(std::string_view name);

// The colour a fraction t (0 to 1) of the way from `from` to `to` in a perceptual space
// (kOklab or kOklch), clipped back into sRGB. t = 0 gives `from`, t = 1 gives `to`.
// A grey has no hue of its own: in OKLCH it takes the other colour's hue, so a fade
// from white to red stays on red's hue instead of passing through another.
Rgb BlendPerceptually(Rgb from, Rgb to, double t, Blend blend);

// The same for many fractions between one pair of colours: the ends are converted once.
class PerceptualRamp {
public:
    PerceptualRamp(Rgb from, Rgb to, Blend blend);
    Rgb At(double t) const;

private:
    Rgb from_, to_;
    bool polar_;
    double start_[3];  // L a b, or L C h
    double step_[3];   // the whole way to the other end
};

}  // namespace lumivex
