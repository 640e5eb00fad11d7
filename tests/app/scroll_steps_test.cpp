#include "app/scroll_steps.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(PositionAfterScroll, DefaultBarMovesByOneInsideZeroTo32767) {
    struct Case {
        ScrollRequest request;
        int current;
        int thumb;
        int expected;
    };
    const Case cases[] = {
        {ScrollRequest::kLineRight, 0, 0, 1},
        {ScrollRequest::kLineLeft, 0, 0, 0},  // already at the left end: no change
        {ScrollRequest::kPageRight, 10, 0, 11},
        {ScrollRequest::kPageLeft, 10, 0, 9},
        {ScrollRequest::kLineRight, 32767, 0, 32767},
        {ScrollRequest::kToRight, 5, 0, 32767},
        {ScrollRequest::kToLeft, 5, 0, 0},
        {ScrollRequest::kThumbPosition, 5, 300, 300},
        {ScrollRequest::kThumbPosition, 5, 40000, 32767},
        {ScrollRequest::kThumbTrack, 5, 300, 5},
        {ScrollRequest::kEndScroll, 5, 300, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.request));
        EXPECT_EQ(PositionAfterScroll(c.request, c.current, c.thumb), c.expected);
    }
}

TEST(PositionAfterScroll, HonoursOtherRangesAndSteps) {
    const ScrollBarRange range{10, 20, 2, 5};
    EXPECT_EQ(PositionAfterScroll(ScrollRequest::kPageRight, 17, 0, range), 20);
    EXPECT_EQ(PositionAfterScroll(ScrollRequest::kLineLeft, 15, 0, range), 13);
    EXPECT_EQ(PositionAfterScroll(ScrollRequest::kToLeft, 15, 0, range), 10);
}

}  // namespace
}  // namespace lumivex
