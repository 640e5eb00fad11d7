#include "fade/library/win32/gradient_background.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/message_pump.h"

namespace lumivex {
namespace {

HWND ShowPlainWindow(int width, int height) {
    HWND window = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, width,
                                    height, nullptr, nullptr, nullptr, nullptr);
    ::UpdateWindow(window);
    PumpMessages();
    return window;
}

COLORREF PixelAt(HWND window, int x, int y) {
    HDC dc = ::GetDC(window);
    const COLORREF pixel = ::GetPixel(dc, x, y);
    ::ReleaseDC(window, dc);
    return pixel;
}

TEST(PaintGradientBackground, BlackToWhiteGivesBandIGreyLevelI) {
    HWND window = ShowPlainWindow(64, 256);
    ASSERT_NE(window, nullptr);
    PaintGradientBackground(window, 0, 16777215);
    for (const int row : {0, 1, 2, 100, 127, 128, 200, 254, 255}) {
        const auto grey = static_cast<BYTE>(row);
        EXPECT_EQ(PixelAt(window, 5, row), RGB(grey, grey, grey)) << "row " << row;
        EXPECT_EQ(PixelAt(window, 63, row), RGB(grey, grey, grey)) << "row " << row;
    }
    ::DestroyWindow(window);
}

TEST(PaintGradientBackground, BandsStretchOverATallWindow) {
    HWND window = ShowPlainWindow(40, 512);
    ASSERT_NE(window, nullptr);
    PaintGradientBackground(window, 255, 16711680);  // red at the top, blue at the bottom
    EXPECT_EQ(PixelAt(window, 3, 0), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(window, 3, 1), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(window, 3, 2), RGB(254, 0, 1));
    EXPECT_EQ(PixelAt(window, 3, 511), RGB(0, 0, 255));
    ::DestroyWindow(window);
}

TEST(PaintGradientBackground, NoWindowPaintsNothing) {
    HWND window = ShowPlainWindow(64, 64);
    ASSERT_NE(window, nullptr);
    PaintGradientBackground(window, 16777215, 16777215);
    // A missing window must not turn into the whole screen.
    PaintGradientBackground(nullptr, 0, 0);
    EXPECT_EQ(PixelAt(window, 10, 10), RGB(255, 255, 255));
    ::DestroyWindow(window);
}

}  // namespace
}  // namespace lumivex
