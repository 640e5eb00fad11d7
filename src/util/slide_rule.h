#pragma once

namespace lumivex {

// One pass of a window slide, in twips (1440 per inch), relative to the screen. Each
// pass moves the window 300 twips from its current position rounded down to a whole
// twip, then the slide stops once the window is past its mark.
enum class SlideDirection { kDown, kUp, kLeft, kRight };

inline constexpr double kSlideStepTwips = 300;
// SlideDown stops five inches from the top of the screen, not at the screen's edge.
inline constexpr double kSlideDownMarkTwips = 7200;

// Where the window is and what bounds the slide, read afresh before every pass.
struct SlideView {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double screen_width = 0;
};

// True for the slides that change the top, false for those that change the left.
bool SlidesVertically(SlideDirection direction);

// The new left (or top) after one pass.
double NextSlidePosition(SlideDirection direction, const SlideView& now);

// Whether the slide stops with the window at `position` (its new left or top):
// down: top > 7200; up: top < -height; left: left < -width; right: left > screen width.
bool SlideIsOver(SlideDirection direction, double position, const SlideView& now);

}  // namespace lumivex
