#include "platform/console_output.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace lumivex {
namespace {

// Pieces of UTF-16 at most this long go to the console at once: WriteConsoleW takes a
// DWORD count, yet very long writes are refused by some consoles.
constexpr std::size_t kPieceUnits = 8192;

std::wstring Utf8ToWide(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int units = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units > 0 ? units : 0), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), units);
    return wide;
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

bool StandardOutputIsConsole() {
    return IsConsole(::GetStdHandle(STD_OUTPUT_HANDLE));
}

int ConsoleColumns() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(::GetStdHandle(STD_OUTPUT_HANDLE), &info)) return 0;
    return info.srWindow.Right - info.srWindow.Left + 1;
}

bool EnableConsoleEscapes() {
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!::GetConsoleMode(output, &mode)) return false;
    return ::SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

bool WriteUtf8ToConsoleBuffer(void* console, std::string_view text) {
    if (!IsConsole(console)) return false;
    const std::wstring wide = Utf8ToWide(text);
    for (std::size_t at = 0; at < wide.size();) {
        std::size_t units = std::min(kPieceUnits, wide.size() - at);
        // A surrogate pair stays whole: a lone half would show as U+FFFD.
        const wchar_t last = wide[at + units - 1];
        if (at + units < wide.size() && last >= 0xD800 && last <= 0xDBFF) --units;
        DWORD written = 0;
        if (!::WriteConsoleW(console, wide.data() + at, static_cast<DWORD>(units), &written,
                             nullptr) ||
            written == 0) {
            return false;
        }
        at += written;
    }
    return true;
}

bool WriteUtf8ToConsole(std::string_view text) {
    return WriteUtf8ToConsoleBuffer(::GetStdHandle(STD_OUTPUT_HANDLE), text);
}

}  // namespace lumivex
