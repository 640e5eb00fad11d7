#include "app/placement.h"

namespace lumivex {

TwipsPoint NearCentrePosition(double screen_width, double screen_height, double window_width,
                              double window_height) {
    return TwipsPoint{screen_width / 2 - window_width / 2,
                      screen_height * 0.85 / 2 - window_height / 2};
}

}  // namespace lumivex
