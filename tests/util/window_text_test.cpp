#include "util/window_text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "window_thread.h"

namespace lumivex {
namespace {

using lumivex::testing::WindowThread;

// A window that answers the text messages with what its test gives it: a claimed length
// and the bytes it copies, zero characters included.
struct OddText {
    LRESULT claimed_length = 0;
    std::string text;
};

LRESULT CALLBACK OddTextProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* odd = reinterpret_cast<OddText*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (odd != nullptr && message == WM_GETTEXTLENGTH)
        return odd->claimed_length;
    if (odd != nullptr && message == WM_GETTEXT && wparam > 0) {
        const std::size_t count = std::min<std::size_t>(odd->text.size(), wparam - 1);
        std::memcpy(reinterpret_cast<char*>(lparam), odd->text.data(), count);
        reinterpret_cast<char*>(lparam)[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    return ::DefWindowProcA(window, message, wparam, lparam);
}

class WindowText : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASSA odd{};
        odd.lpfnWndProc = OddTextProc;
        odd.lpszClassName = "LumivexOddText";
        ::RegisterClassA(&odd);
    }
    WindowThread other_;
};

TEST_F(WindowText, ReadsTheTextOfAWindowOnAnotherThread) {
    std::string every_high_byte;
    for (int b = 0x80; b <= 0xFF; ++b)
        every_high_byte.push_back(static_cast<char>(b));
    const std::string cases[] = {
        "", "x", "Room: Lobby 12", "line 1\r\nline 2", every_high_byte, std::string(100000, 'q')};
    const HWND window = other_.Create("STATIC", "", WS_POPUP);
    ASSERT_NE(window, nullptr);
    for (const std::string& text : cases) {
        other_.Run<void>([&] { ::SetWindowTextA(window, text.c_str()); });
        EXPECT_EQ(ReadControlText(window), text) << text.substr(0, 20);
    }
}

TEST_F(WindowText, KeepsZeroCharactersAndTrustsTheCopiedCount) {
    struct Case {
        const char* name;
        LRESULT claimed_length;
        std::string text;
        std::string read;
    };
    const Case cases[] = {
        {"zero inside", 5, std::string("ab\0cd", 5), std::string("ab\0cd", 5)},
        {"length overstated", 10, "abc", "abc"},
        {"length understated", 2, "abcdef", "ab"},
        {"no length", 0, "abc", ""},
        {"error length", -1, "abc", ""},
    };
    const HWND window = other_.Create("LumivexOddText", "", WS_POPUP);
    ASSERT_NE(window, nullptr);
    for (const auto& c : cases) {
        OddText odd{c.claimed_length, c.text};
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&odd));
        EXPECT_EQ(ReadControlText(window), c.read) << c.name;
    }
    ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
}

TEST_F(WindowText, ReadsTheFirstEntryOfAList) {
    struct Case {
        const char* name;
        DWORD style;
        std::vector<std::string> entries;
        std::string first;
    };
    const Case cases[] = {
        {"empty list", 0, {}, ""},
        {"first of several", 0, {"Zo\xEB", "b", "a"}, "Zo\xEB"},
        {"sorted list", LBS_SORT, {"b", "a"}, "a"},
        {"empty first entry", 0, {"", "b"}, ""},
        {"every high byte", 0, {"\x80\x9F\xA0\xFF"}, "\x80\x9F\xA0\xFF"},
    };
    for (const auto& c : cases) {
        const HWND list = other_.Create("LISTBOX", "", WS_POPUP | c.style);
        ASSERT_NE(list, nullptr);
        other_.Run<void>([&] {
            for (const auto& e : c.entries) {
                ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.c_str()));
            }
        });
        EXPECT_EQ(ReadFirstListItem(list), c.first) << c.name;
        other_.Run<BOOL>([&] { return ::DestroyWindow(list); });
    }
}

TEST_F(WindowText, NoWindowGivesEmptyText) {
    const HWND gone = other_.Create("STATIC", "was here", WS_POPUP);
    other_.Run<BOOL>([&] { return ::DestroyWindow(gone); });
    for (const HWND window : {static_cast<HWND>(nullptr), gone}) {
        EXPECT_EQ(ReadControlText(window), "");
        EXPECT_EQ(ReadFirstListItem(window), "");
    }
}

}  // namespace
}  // namespace lumivex
