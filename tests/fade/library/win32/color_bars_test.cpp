#include "fade/library/win32/color_bars.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/child_controls.h"

namespace lumivex {
namespace {

TEST(ColorFromBars, ReadsRedGreenBlueBarsAndSaturates) {
    HWND parent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                    nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    WindowHandle bars[3];
    for (int i = 0; i < 3; ++i) {
        bars[i] = CreateHorizontalScrollBar(parent, {0, i * 20, 200, 16}, 100 + i);
        ASSERT_NE(bars[i], nullptr);
        SetScrollBarRange(bars[i], 0, 32767);
    }
    struct Case {
        int red, green, blue;
        ColorValue color;
    };
    const Case cases[] = {{300, 128, 0, 33023},
                          {0, 0, 255, 16711680},
                          {255, 255, 255, 16777215},
                          {32767, 0, 1, 65791}};
    for (const auto& c : cases) {
        SetScrollBarPosition(bars[0], c.red);
        SetScrollBarPosition(bars[1], c.green);
        SetScrollBarPosition(bars[2], c.blue);
        EXPECT_EQ(ColorFromBars(bars[0], bars[1], bars[2]), c.color)
            << c.red << " " << c.green << " " << c.blue;
    }
    ::DestroyWindow(parent);
}

}  // namespace
}  // namespace lumivex
