#include "app/window_behaviours.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/window_geometry.h"

namespace lumivex {
namespace {

class PopupWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, 40, 50,
                                    182, 193, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override { ::DestroyWindow(window_); }
    HWND window_ = nullptr;
};

TEST_F(PopupWindow, KeepOnTopNeitherMovesNorResizes) {
    KeepOnTop(window_);
    const PixelRect r = WindowRect(window_);
    EXPECT_TRUE(IsTopmost(window_));
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.width, 182);
    EXPECT_EQ(r.height, 193);
    ReleaseOnTop(window_);
    EXPECT_FALSE(IsTopmost(window_));
}

TEST_F(PopupWindow, PlaceNearCentrePutsItHighInTheMiddle) {
    PlaceNearCentre(window_);
    const PixelRect r = WindowRect(window_);
    const int screen_w = ScreenWidthPixels(), screen_h = ScreenHeightPixels();
    EXPECT_NEAR(r.left, screen_w / 2.0 - 182 / 2.0, 1.0);
    EXPECT_NEAR(r.top, screen_h * 0.85 / 2.0 - 193 / 2.0, 1.0);
    EXPECT_EQ(r.width, 182);
}

}  // namespace
}  // namespace lumivex
