#pragma once
// The texts the benchmarks measure Unicode on: ASCII, and mixed scripts and emoji.
#include <string>
#include <string_view>

namespace lumivex::bench {

inline constexpr std::string_view kAsciiSample =
    "The quick brown fox jumps over the lazy dog; meet at 10:30 in room #4 (bring snacks)! ";

// Polish, Greek, Cyrillic, Chinese, Japanese, Arabic, Hebrew, Korean, a family, a flag, a
// skin tone, a decomposed accent, symbols and small capitals.
inline constexpr std::string_view kMixedSample =
    "Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 \u0395\u03BB\u03BB\u03B7\u03BD\u03B9"
    "\u03BA\u03AC \u041F\u0440\u0438\u0432\u0435\u0442 \u4E2D\u6587 \u65E5\u672C\u8A9E "
    "\u0645\u0631\u062D\u0628\u0627 \u05E9\u05DC\u05D5\u05DD \uD55C\uAD6D\uC5B4 "
    "\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1EB\U0001F1F7 \U0001F44D\U0001F3FD "
    "e\u0301 \u2605 \u2728 \u300E\u300F \u1D04\u1D0F\u1D0F\u029F ";

// The sample repeated to `bytes`, cut at a character's start.
inline std::string TextOf(std::string_view sample, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += sample;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

}  // namespace lumivex::bench
