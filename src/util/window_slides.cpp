#include "util/window_slides.h"

#include "platform/message_pump.h"
#include "platform/window_geometry.h"
#include "platform/window_lookup.h"
#include "util/slide_rule.h"

namespace lumivex {
namespace {

SlideView InTwips(const PixelRect& window) {
    return {PixelsToTwipsX(window.left), PixelsToTwipsY(window.top), PixelsToTwipsX(window.width),
            PixelsToTwipsY(window.height), PixelsToTwipsX(ScreenWidthPixels())};
}

bool SamePlace(const PixelRect& a, const PixelRect& b) {
    return a.left == b.left && a.top == b.top;
}

void Slide(WindowHandle window, SlideDirection direction) {
    while (true) {
        PumpMessages();
        if (!WindowExists(window))
            return;
        const PixelRect before = WindowRect(window);
        const SlideView now = InTwips(before);
        const double next = NextSlidePosition(direction, now);
        if (SlidesVertically(direction)) {
            MoveWindowTo(window, before.left, TwipsToPixelsY(next));
        } else {
            MoveWindowTo(window, TwipsToPixelsX(next), before.top);
        }
        if (SlideIsOver(direction, next, now))
            return;
        if (SamePlace(WindowRect(window), before))
            return;  // it will not move: stop here
    }
}

}  // namespace

void SlideDown(WindowHandle window) {
    Slide(window, SlideDirection::kDown);
}
void SlideUp(WindowHandle window) {
    Slide(window, SlideDirection::kUp);
}
void SlideLeft(WindowHandle window) {
    Slide(window, SlideDirection::kLeft);
}
void SlideRight(WindowHandle window) {
    Slide(window, SlideDirection::kRight);
}

}  // namespace lumivex
