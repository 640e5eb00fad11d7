/*
 * Tests the slide rule by running each slide to its end. Simulate asks NextSlidePosition for the
 * window's next top or left, stores it back into the view, and stops when SlideIsOver says the
 * slide is done, counting the passes on the way.
 */
#include "util/slide_rule.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

struct SlideRun {
    int passes = 0;
    double position = 0;
};

// Runs the rule on a window that nothing else moves, the way a slide's passes do.
SlideRun Simulate(SlideDirection direction, SlideView view) {
    SlideRun run;
    while (true) {
        ++run.passes;
        // Only the coordinate along the slide's axis moves; the other one stays where the case put
        // it.
        run.position = NextSlidePosition(direction, view);
        (SlidesVertically(direction) ? view.top : view.left) = run.position;
        if (SlideIsOver(direction, run.position, view))
            return run;
    }
}

TEST(SlideRule, PassCountsAndWhereTheWindowStops) {
    struct Case {
        const char* name;
        SlideDirection direction;
        SlideView view;
        int passes;
        double position;
    };
    // Each pass moves 300. Going up from 1000, 13 passes reach -2900, the first top beyond minus
    // the height of 2895, and 1000.7 gives the same result. Going down stops at the first position
    // past 7200: from 0 that is 25 passes to 7500, and from 6900 it takes two passes, because 7200
    // does not count. Going right from 600, 63 passes reach 19500, past the width of 19200.
    const Case cases[] = {
        {"up: 2895 high from 1000", SlideDirection::kUp, {0, 1000, 100, 2895, 15360}, 13, -2900},
        {"up: fractional top rounds down",
         SlideDirection::kUp,
         {0, 1000.7, 100, 2895, 0},
         13,
         -2900},
        {"down: already below the mark moves once",
         SlideDirection::kDown,
         {0, 9000, 100, 100, 15360},
         1,
         9300},
        {"down: stops past 7200, not at the edge",
         SlideDirection::kDown,
         {0, 0, 100, 100, 15360},
         25,
         7500},
        {"down: exactly at 7200 is not past it",
         SlideDirection::kDown,
         {0, 6900, 100, 100, 15360},
         2,
         7500},
        {"left: past its own width", SlideDirection::kLeft, {600, 0, 2730, 100, 15360}, 12, -3000},
        {"right: past the screen's width",
         SlideDirection::kRight,
         {600, 0, 100, 100, 19200},
         63,
         19500},
        {"right: already off screen moves once",
         SlideDirection::kRight,
         {20000, 0, 100, 100, 19200},
         1,
         20300},
    };
    for (const auto& c : cases) {
        const SlideRun run = Simulate(c.direction, c.view);
        EXPECT_EQ(run.passes, c.passes) << c.name;
        EXPECT_EQ(run.position, c.position) << c.name;
    }
}

}  // namespace
}  // namespace lumivex
