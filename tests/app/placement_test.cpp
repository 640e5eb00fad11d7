#include "app/placement.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(NearCentrePosition, CentresAcrossAndAt42AndAHalfPercentDown) {
    // A 1024 x 768 screen at 15 twips a pixel and the main window.
    const auto p = NearCentrePosition(15360, 11520, 2730, 2895);
    EXPECT_DOUBLE_EQ(p.top, 3448.5);
    EXPECT_DOUBLE_EQ(p.left, 6315);
}

TEST(NearCentrePosition, LargerThanTheScreenGoesNegative) {
    const auto p = NearCentrePosition(1000, 1000, 3000, 3000);
    EXPECT_DOUBLE_EQ(p.left, -1000);
    EXPECT_DOUBLE_EQ(p.top, -1075);
}

}  // namespace
}  // namespace lumivex
