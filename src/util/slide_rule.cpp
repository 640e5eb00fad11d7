#include "util/slide_rule.h"

#include <cmath>

namespace lumivex {

bool SlidesVertically(SlideDirection direction) {
    return direction == SlideDirection::kDown || direction == SlideDirection::kUp;
}

double NextSlidePosition(SlideDirection direction, const SlideView& now) {
    switch (direction) {
        case SlideDirection::kDown:
            return std::floor(now.top) + kSlideStepTwips;
        case SlideDirection::kUp:
            return std::floor(now.top) - kSlideStepTwips;
        case SlideDirection::kLeft:
            return std::floor(now.left) - kSlideStepTwips;
        case SlideDirection::kRight:
            return std::floor(now.left) + kSlideStepTwips;
    }
    return now.top;
}

bool SlideIsOver(SlideDirection direction, double position, const SlideView& now) {
    switch (direction) {
        case SlideDirection::kDown:
            return position > kSlideDownMarkTwips;
        case SlideDirection::kUp:
            return position < -now.height;
        case SlideDirection::kLeft:
            return position < -now.width;
        case SlideDirection::kRight:
            return position > now.screen_width;
    }
    return true;
}

}  // namespace lumivex
