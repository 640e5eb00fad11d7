/*
 * Shows message boxes with only an OK button, taking ANSI text through MessageBoxA or UTF-8 text
 * converted to UTF-16 for MessageBoxW.
 */
#include "platform/ok_message_box.h"

#include <windows.h>

#include <string>

namespace lumivex {

void ShowOkMessageBox(std::string_view text, std::string_view caption) {
    // The copies provide the zero-terminated strings the call needs, which a string_view need not
    // have.
    const std::string terminated_text(text);
    const std::string terminated_caption(caption);
    ::MessageBoxA(nullptr, terminated_text.c_str(), terminated_caption.c_str(), MB_OK);
}

namespace {

std::wstring WideFromUtf8(std::string_view text) {
    // An empty view returns at once, since a zero-length conversion would only fail.
    if (text.empty()) {
        return {};
    }
    // The first call only measures. A failed measure yields an empty string, and the second call
    // converts into exactly that many characters.
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          size);
    return wide;
}

}  // namespace

void ShowOkMessageBoxUtf8(std::string_view text, std::string_view caption) {
    const std::wstring wide_text = WideFromUtf8(text);
    const std::wstring wide_caption = WideFromUtf8(caption);
    ::MessageBoxW(nullptr, wide_text.c_str(), wide_caption.c_str(), MB_OK);
}

}  // namespace lumivex
