#include "util/window_slides.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "platform/window_geometry.h"

namespace lumivex {
namespace {

// 300 twips are 20 pixels at 96 pixels per inch, the screen these tests run on.
constexpr int kStepPixels = 20;

LRESULT CALLBACK SlideWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* handler =
        reinterpret_cast<std::function<void(HWND)>*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_APP && handler != nullptr) {
        (*handler)(window);
        return 0;
    }
    if (message == WM_WINDOWPOSCHANGING && ::GetPropA(window, "stuck") != nullptr) {
        reinterpret_cast<WINDOWPOS*>(lparam)->flags |= SWP_NOMOVE;
    }
    return ::DefWindowProcA(window, message, wparam, lparam);
}

class WindowSlides : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASSA slide_class{};
        slide_class.lpfnWndProc = SlideWindowProc;
        slide_class.lpszClassName = "LumivexSlideWindow";
        ::RegisterClassA(&slide_class);
    }
    void SetUp() override {
        if (PixelsPerInchX() != 96 || PixelsPerInchY() != 96) {
            GTEST_SKIP() << "pixel counts assume 96 pixels per inch";
        }
    }
    void TearDown() override {
        if (window_ != nullptr)
            ::DestroyWindow(window_);
    }
    HWND Open(int left, int top, int width, int height) {
        window_ =
            ::CreateWindowExA(WS_EX_TOOLWINDOW, "LumivexSlideWindow", "", WS_POPUP | WS_VISIBLE,
                              left, top, width, height, nullptr, nullptr, nullptr, nullptr);
        EXPECT_NE(window_, nullptr);
        return window_;
    }
    HWND window_ = nullptr;
};

TEST_F(WindowSlides, PassCountsOnARealWindow) {
    struct Case {
        const char* name;
        void (*slide)(WindowHandle);
        PixelRect start;
        int passes;  // each pass moves the window 20 pixels
    };
    const Case cases[] = {
        // 2895 twips high (193 px), top 990 twips: 13 passes to -2910, above -2895.
        {"SlideUp", &SlideUp, {40, 66, 182, 193}, 13},
        // Already below 7200 twips (480 px): still one pass.
        {"SlideDown below the mark", &SlideDown, {40, 500, 182, 193}, 1},
        {"SlideDown from the top", &SlideDown, {40, 0, 182, 193}, 25},
        // Left 600 twips, 2730 wide: 12 passes to -3000, left of -2730.
        {"SlideLeft", &SlideLeft, {40, 66, 182, 193}, 12},
    };
    for (const auto& c : cases) {
        Open(c.start.left, c.start.top, c.start.width, c.start.height);
        c.slide(window_);
        const PixelRect end = WindowRect(window_);
        const bool vertical = c.slide == &SlideUp || c.slide == &SlideDown;
        const int moved = vertical ? end.top - c.start.top : end.left - c.start.left;
        EXPECT_EQ(std::abs(moved), c.passes * kStepPixels) << c.name;
        EXPECT_EQ(vertical ? end.left : end.top, vertical ? c.start.left : c.start.top) << c.name;
        EXPECT_EQ(end.width, c.start.width) << c.name;
        EXPECT_TRUE(::IsWindowVisible(window_)) << c.name;  // left there, not hidden
        ::DestroyWindow(std::exchange(window_, nullptr));
    }
}

TEST_F(WindowSlides, SlideRightStopsAtTheFirstPassPastTheScreensEdge) {
    Open(40, 66, 182, 193);
    SlideRight(window_);
    const int left = WindowRect(window_).left;
    EXPECT_GT(left, ScreenWidthPixels());
    EXPECT_LE(left - kStepPixels, ScreenWidthPixels());
    EXPECT_EQ((left - 40) % kStepPixels, 0);
}

TEST_F(WindowSlides, AHandlerThatMovesTheWindowChangesWhereTheSlideGoesOn) {
    Open(40, 66, 182, 193);
    std::function<void(HWND)> move_down = [](HWND window) { MoveWindowTo(window, 40, 300); };
    ::SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&move_down));
    ::PostMessageA(window_, WM_APP, 0, 0);  // handled in the slide's first pass
    SlideUp(window_);
    // From 4500 twips (300 px) the slide ends at -3000 twips, not at -2910 from 66 px.
    EXPECT_EQ(WindowRect(window_).top, -200);
}

TEST_F(WindowSlides, EndsWhenTheWindowCloses) {
    Open(40, -20000, 182, 193);  // far above the mark: a long slide down
    std::function<void(HWND)> close = [](HWND window) { ::DestroyWindow(window); };
    ::SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&close));
    ::PostMessageA(window_, WM_APP, 0, 0);
    SlideDown(window_);
    EXPECT_FALSE(::IsWindow(window_));
    window_ = nullptr;
}

TEST_F(WindowSlides, EndsWhenTheWindowRefusesToMove) {
    Open(40, 66, 182, 193);
    ::SetPropA(window_, "stuck", reinterpret_cast<HANDLE>(1));
    SlideDown(window_);  // would never reach 7200 twips
    EXPECT_EQ(WindowRect(window_).top, 66);
    ::RemovePropA(window_, "stuck");
}

}  // namespace
}  // namespace lumivex
