#include "app/one_line_text.h"

#include "util/utf8.h"
#include "util/windows1252.h"

namespace lumivex {
namespace {

std::string ControlCharacterName(unsigned char c) {
    const std::string point = CodePointName(c);
    if (c == '\n' || c == '\r') return "a line break (" + point + ")";
    if (c == '\t') return "a tab (" + point + ")";
    return "the control character " + point;
}

std::size_t CharactersBefore(std::string_view utf8_text, std::size_t offset) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < offset; i += DecodeUtf8(utf8_text, i).length) {
        ++count;
    }
    return count;
}

}  // namespace

std::optional<std::string> InClientCodePage(std::string_view utf8_text, std::string* why) {
    std::size_t offset = 0;
    Utf8Refusal refusal = Utf8Refusal::kNotUtf8;
    auto converted = Utf8ToWindows1252(utf8_text, &offset, &refusal);
    if (converted) {
        return converted;
    }
    const std::string position = std::to_string(CharactersBefore(utf8_text, offset) + 1);
    if (refusal == Utf8Refusal::kNotUtf8) {
        *why = "The text holds something that is not a character at character " + position +
               ". Nothing was sent.";
        return std::nullopt;
    }
    const Utf8Char character = DecodeUtf8(utf8_text, offset);
    *why = "The text holds the character " + CodePointName(character.code_point) + " \"" +
           std::string(utf8_text.substr(offset, character.length)) + "\" at character " +
           position + ", which the chat client's code page (Windows-1252) cannot hold. " +
           "Nothing was sent.";
    return std::nullopt;
}

std::optional<std::string> WhyNotOneChatLine(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != 0x7F) continue;
        return "The text holds " + ControlCharacterName(c) + " at character " +
               std::to_string(i + 1) + ". A chat line is one line: nothing was sent.";
    }
    return std::nullopt;
}

}  // namespace lumivex
