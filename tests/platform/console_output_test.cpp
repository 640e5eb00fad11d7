// UTF-8 text through the console's Unicode output, read back from the console's own cells.
// The test makes a console of its own and a screen buffer in it, so nothing shows on
// any screen.
#include "platform/console_output.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace lumivex {
namespace {

// A console screen buffer of 100 x 100 cells, closed at the end.
class ScratchConsoleBuffer {
public:
    ScratchConsoleBuffer() {
        // A console of the test's own, whatever it was started with (CTest hands the
        // test pipes, not a console, for its output).
        ::FreeConsole();
        ::AllocConsole();
        handle_ = ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                              CONSOLE_TEXTMODE_BUFFER, nullptr);
        if (handle_ != INVALID_HANDLE_VALUE) ::SetConsoleScreenBufferSize(handle_, {100, 100});
    }
    ~ScratchConsoleBuffer() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    ScratchConsoleBuffer(const ScratchConsoleBuffer&) = delete;
    ScratchConsoleBuffer& operator=(const ScratchConsoleBuffer&) = delete;

    HANDLE handle() const { return handle_; }

    // The first `count` cells' text, row after row.
    std::wstring Cells(DWORD count) const {
        std::wstring cells(count, L'\0');
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(handle_, cells.data(), count, {0, 0}, &read);
        cells.resize(read);
        return cells;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

TEST(WriteUtf8ToConsoleBuffer, EveryCharacterReachesTheConsole) {
    const ScratchConsoleBuffer console;
    ASSERT_NE(console.handle(), INVALID_HANDLE_VALUE) << ::GetLastError();
    struct Case {
        std::string utf8;
        std::wstring shown;
    };
    const Case cases[] = {
        {"hi", L"hi"},
        {"caf\xC3\xA9 \xE2\x82\xAC", L"caf\u00E9 \u20AC"},  // outside ASCII, inside 1252
        {"\xC5\xBC\xC3\xB3\xC5\x82\xD0\x9F", L"\u017C\u00F3\u0142\u041F"},
        {"\xF0\x9F\x98\x80!", L"\U0001F600!"},                    // beyond the BMP
        {"a\xFF" "b", L"a\uFFFD" L"b"},                             // not UTF-8
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(::SetConsoleCursorPosition(console.handle(), {0, 0}));
        ASSERT_TRUE(WriteUtf8ToConsoleBuffer(console.handle(), c.utf8)) << c.utf8;
        EXPECT_EQ(console.Cells(static_cast<DWORD>(c.shown.size())), c.shown) << c.utf8;
    }
}

TEST(WriteUtf8ToConsoleBuffer, ALongTextKeepsACharacterWholeWhereItIsCut) {
    const ScratchConsoleBuffer console;
    ASSERT_NE(console.handle(), INVALID_HANDLE_VALUE) << ::GetLastError();
    // The emoji's two UTF-16 halves straddle the end of the first piece written.
    const std::string text = std::string(8191, 'x') + "\xF0\x9F\x98\x80" + "end";
    const std::wstring shown = std::wstring(8191, L'x') + L"\U0001F600" + L"end";
    ASSERT_TRUE(::SetConsoleCursorPosition(console.handle(), {0, 0}));
    ASSERT_TRUE(WriteUtf8ToConsoleBuffer(console.handle(), text));
    EXPECT_EQ(console.Cells(static_cast<DWORD>(shown.size())), shown);
}

TEST(WriteUtf8ToConsoleBuffer, NoConsoleNoWrite) {
    HANDLE read = nullptr, write = nullptr;
    ASSERT_TRUE(::CreatePipe(&read, &write, nullptr, 0));
    EXPECT_FALSE(WriteUtf8ToConsoleBuffer(write, "a pipe is no console"));
    ::CloseHandle(read);
    ::CloseHandle(write);
}

}  // namespace
}  // namespace lumivex
