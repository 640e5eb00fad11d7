#pragma once

namespace lumivex {

struct TwipsPoint {
    double left = 0;
    double top = 0;
};

// Where PlaceNearCentre puts a window: centred across, and centred on the line at
// 42.5 % of the screen's height. All sizes in twips. A window larger than the screen
// gets negative coordinates; they are not corrected.
TwipsPoint NearCentrePosition(double screen_width, double screen_height, double window_width,
                              double window_height);

}  // namespace lumivex
