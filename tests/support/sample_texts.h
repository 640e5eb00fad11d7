#pragma once
// Long sample texts for the tests and benchmarks that run every operation on texts of
// any length: the same few characters again and again, cut to the length asked for.
#include <cstddef>
#include <string>

namespace lumivex::test_support {

inline std::string RepeatedTo(const std::string& piece, std::size_t length) {
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length) text += piece;
    text.resize(length);
    return text;
}

// Text that gives every operation work: line art, every kind of line break, brackets,
// quotes, high bytes, letters.
inline std::string PlainText(std::size_t length) {
    return RepeatedTo(
        "Ab \xAF\xAF\xAF\xAF\xAF\xAF\xAF ___ |   a   | /x\\ (y) [z] {w} <v> \xAB\xBB\x8B\x9B"
        " ;:,'`\xB4\x91\x92\x88\xB8\x84\" it's\r\nok.\r\n\n\r      |\xAF\xAF\xA6",
        length);
}

// Chat markup for the rich-text reader: every tag it knows, and some it drops.
inline std::string MarkupText(std::size_t length) {
    return RepeatedTo(
        "<b>bo<u>ld</u></b> <Font Color=#FF0033>red<i> it<s>al</s></i> <FONT COLOR=#3366ff>x"
        "<font face=\"Arial Narrow\">face</font><sup>up</sup><br> plain \xE9 text ",
        length);
}

}  // namespace lumivex::test_support
