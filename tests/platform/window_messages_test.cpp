#include "platform/window_messages.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <thread>

#include "platform/window_lookup.h"

namespace lumivex {
namespace {

class OwnWindows : public ::testing::Test {
protected:
    void SetUp() override {
        edit_ = ::CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                  nullptr, nullptr);
        list_ = ::CreateWindowExA(0, "LISTBOX", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(edit_, nullptr);
        ASSERT_NE(list_, nullptr);
    }
    void TearDown() override {
        ::DestroyWindow(edit_);
        ::DestroyWindow(list_);
    }
    HWND edit_ = nullptr;
    HWND list_ = nullptr;
};

TEST_F(OwnWindows, SetTextCarriesEveryHighByte) {
    std::string text;
    for (int b = 0x80; b <= 0xFF; ++b) text.push_back(static_cast<char>(b));
    ASSERT_TRUE(SendSetText(edit_, text));
    const auto length = SendToWindow(edit_, Message::kGetTextLength);
    ASSERT_TRUE(length);
    std::string back(static_cast<std::size_t>(length.value), '\0');
    SendPointerToWindow(edit_, Message::kGetText, back.size() + 1, back.data());
    EXPECT_EQ(back, text);
}

TEST_F(OwnWindows, ListItemTextComesBackInTheCodePage) {
    ::SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("first \xE9\xB2"));
    ::SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("second"));
    EXPECT_EQ(ReadListItemText(list_, 0), "first \xE9\xB2");
    EXPECT_EQ(ReadListItemText(list_, 1), "second");
    EXPECT_EQ(ReadListItemText(list_, 2), "");  // no such entry
    EXPECT_EQ(ReadListItemText(nullptr, 0), "");
}

TEST(SendToWindow, NoWindowIsNotDelivered) {
    EXPECT_FALSE(SendToWindow(nullptr, Message::kGetTextLength));
    EXPECT_FALSE(PostToWindow(reinterpret_cast<WindowHandle>(0x7FFF0), Message::kClose));
}

TEST(SendToWindow, AWindowThatDoesNotAnswerCostsNoMoreThanTheBound) {
    // A window on a thread that stops pumping stands in for a hung client: it answers
    // nothing until `release` is set, or for ten seconds.
    HWND window = nullptr;
    HANDLE created = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::thread hung([&] {
        window = ::CreateWindowExA(0, "STATIC", "hung", WS_POPUP, 0, 0, 10, 10, nullptr,
                                   nullptr, nullptr, nullptr);
        ::SetEvent(created);
        ::WaitForSingleObject(release, 10000);  // no messages handled meanwhile
        ::DestroyWindow(window);
    });
    ::WaitForSingleObject(created, 5000);
    const auto old_bound = SendBound();
    SetSendBound(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    const auto result = SendToWindow(window, Message::kGetTextLength);
    const auto took = std::chrono::steady_clock::now() - start;
    SetSendBound(old_bound);
    ::SetEvent(release);
    hung.join();
    ::CloseHandle(created);
    ::CloseHandle(release);
    EXPECT_FALSE(result);
    // The bound, not the hang: an unbounded send would wait the ten seconds out.
    EXPECT_LT(took, std::chrono::seconds(5));
}

}  // namespace
}  // namespace lumivex
