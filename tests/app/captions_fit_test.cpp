// Every caption of the main window fits its control with the fonts this machine really
// chose, at the usual 96 dots per inch and at 144. A missing look-alike font makes Wine
// fall back to a wider face, and captions are cut off ("norm", "u-lin", "by Quill"):
// this test fails then, instead of a screenshot showing it.
//
// The splash is a picture without captions; the main window is built here, in this
// process, by the program's own code, so every control's font can be asked for.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/form_layouts.h"
#include "app/main_window.h"
#include "support/screen_density.h"

namespace lumivex {
namespace {

// Set for the copy of this program that runs at another screen density.
constexpr const char* kExpectedDpiVariable = "LUMIVEX_EXPECTED_DPI";

struct TextSize {
    int width = 0;
    int height = 0;
};

TextSize SizeOfCaption(HWND control, const std::string& text) {
    HDC dc = ::GetDC(control);
    const auto font = reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = ::SelectObject(dc, font != nullptr ? font : ::GetStockObject(SYSTEM_FONT));
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, previous);
    ::ReleaseDC(control, dc);
    return {size.cx, size.cy};
}

// The width a control leaves its caption: an option button draws its round box and a
// gap before the text; a push button its edges.
int RoomForCaption(ControlKind kind, int client_width, int dpi) {
    switch (kind) {
        case ControlKind::kOptionButton:
            return client_width - ::GetSystemMetrics(SM_CXMENUCHECK) - ::MulDiv(4, dpi, 96);
        case ControlKind::kPushButton:
            return client_width - 4 * ::GetSystemMetrics(SM_CXEDGE);
        default:
            return client_width;
    }
}

bool HasCaption(const ControlLayout& control) {
    return !control.text.empty() && (control.kind == ControlKind::kLabel ||
                                      control.kind == ControlKind::kOptionButton ||
                                      control.kind == ControlKind::kPushButton);
}

TEST(CaptionsFit, EveryCaptionOfTheMainWindowFitsItsControl) {
    ::SetProcessDPIAware();  // as lumivex.exe's manifest declares
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    if (const char* expected = std::getenv(kExpectedDpiVariable)) {
        ASSERT_EQ(dpi, std::atoi(expected)) << "the screen density was not taken";
    }
    RecordProperty("dpi", dpi);

    ShowMainWindow();
    const auto form = static_cast<HWND>(MainWindow());
    ASSERT_NE(form, nullptr);
    for (const ControlLayout& layout : kForm1Controls) {
        if (!HasCaption(layout)) {
            continue;
        }
        const HWND control = ::GetDlgItem(form, layout.id);
        ASSERT_NE(control, nullptr) << layout.name;
        RECT client{};
        ::GetClientRect(control, &client);
        const std::string text(layout.text);
        const TextSize size = SizeOfCaption(control, text);
        EXPECT_LE(size.width, RoomForCaption(layout.kind, client.right, dpi))
            << layout.name << " \"" << text << "\" at " << dpi << " dots per inch";
        EXPECT_LE(size.height, client.bottom)
            << layout.name << " \"" << text << "\" at " << dpi << " dots per inch";
    }
}

// This program again, running only the test above, at 144 dots per inch.
TEST(CaptionsFit, AlsoAt144DotsPerInch) {
    char self[MAX_PATH];
    ASSERT_GT(::GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
    std::string command = std::string("\"") + self +
                          "\" --gtest_filter=CaptionsFit.EveryCaptionOfTheMainWindowFitsItsControl";
    ASSERT_TRUE(::SetEnvironmentVariableA(kExpectedDpiVariable, "144"));
    const test_support::ScreenDensity density(144);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &child));
    ::SetEnvironmentVariableA(kExpectedDpiVariable, nullptr);
    EXPECT_EQ(::WaitForSingleObject(child.hProcess, 60000), WAIT_OBJECT_0);
    DWORD code = 1;
    ::GetExitCodeProcess(child.hProcess, &code);
    ::CloseHandle(child.hThread);
    ::CloseHandle(child.hProcess);
    EXPECT_EQ(code, 0u) << "a caption does not fit at 144 dots per inch (its output is above)";
}

}  // namespace
}  // namespace lumivex
