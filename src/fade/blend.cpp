#include "fade/blend.h"

#include <cmath>
#include <numbers>

#include "fade/oklab.h"

namespace lumivex {
namespace {

// Below this chroma a colour counts as grey: its hue is only rounding noise.
constexpr double kGreyChroma = 1e-4;

// The hue difference to travel from one hue to the other, in radians.
double HueStep(double from, double to, HuePath path) {
    constexpr double kTurn = 2 * std::numbers::pi;
    double step = std::remainder(to - from, kTurn);  // the shorter way: -pi to pi
    if (path == HuePath::kLonger) {
        if (step > 0) step -= kTurn;
        else step += kTurn;  // equal hues go once round the circle
    }
    return step;
}

}  // namespace

std::optional<BlendSpace> BlendSpaceNamed(std::string_view name) {
    if (name == "rgb") return BlendSpace::kRgb;
    if (name == "oklab") return BlendSpace::kOklab;
    if (name == "oklch") return BlendSpace::kOklch;
    return std::nullopt;
}

std::optional<HuePath> HuePathNamed(std::string_view name) {
    if (name == "shorter") return HuePath::kShorter;
    if (name == "longer") return HuePath::kLonger;
    return std::nullopt;
}

PerceptualRamp::PerceptualRamp(Rgb from, Rgb to, Blend blend)
    : from_(from), to_(to), polar_(blend.space == BlendSpace::kOklch) {
    const Oklab x = ToOklab(from), y = ToOklab(to);
    if (!polar_) {
        start_[0] = x.lightness, start_[1] = x.a, start_[2] = x.b;
        step_[0] = y.lightness - x.lightness, step_[1] = y.a - x.a, step_[2] = y.b - x.b;
        return;
    }
    Oklch p = ToOklch(x), q = ToOklch(y);
    if (p.chroma < kGreyChroma) p.hue = q.hue;
    if (q.chroma < kGreyChroma) q.hue = p.hue;
    start_[0] = p.lightness, start_[1] = p.chroma, start_[2] = p.hue;
    step_[0] = q.lightness - p.lightness, step_[1] = q.chroma - p.chroma;
    step_[2] = HueStep(p.hue, q.hue, blend.hue);
}

Rgb PerceptualRamp::At(double t) const {
    if (t <= 0) return from_;
    if (t >= 1) return to_;
    const double v0 = start_[0] + step_[0] * t, v1 = start_[1] + step_[1] * t,
                 v2 = start_[2] + step_[2] * t;
    return polar_ ? FromOklab(FromOklch({v0, v1, v2})) : FromOklab({v0, v1, v2});
}

Rgb BlendPerceptually(Rgb from, Rgb to, double t, Blend blend) {
    return PerceptualRamp(from, to, blend).At(t);
}

}  // namespace lumivex
