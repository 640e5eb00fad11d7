#pragma once

namespace lumivex {

// What the user asked of a horizontal scroll bar (arrows, track, thumb, keys).
enum class ScrollRequest {
    kLineLeft,
    kLineRight,
    kPageLeft,
    kPageRight,
    kToLeft,
    kToRight,
    kThumbPosition,  // the thumb was let go at a position
    kThumbTrack,     // the thumb is being dragged: the position does not change yet
    kEndScroll,
};

// A bar's range and steps; the defaults are the platform's: 0 to 32767, steps of 1.
struct ScrollBarRange {
    int minimum = 0;
    int maximum = 32767;
    int small_change = 1;
    int large_change = 1;
};

// The bar's position after the request, kept inside the range. `thumb` is where the
// thumb was let go (read for kThumbPosition only). A position equal to `current`
// means nothing changed, and the bar's Change does not run.
int PositionAfterScroll(ScrollRequest request, int current, int thumb,
                        const ScrollBarRange& range = {});

}  // namespace lumivex
