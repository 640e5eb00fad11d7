#include "common/terminal_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "util/windows1252.h"

namespace lumivex::cli {

Encoding DefaultEncoding() {
#ifdef _WIN32
    return Encoding::kWindows1252;
#else
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string locale(value);
        if (locale == "C" || locale == "POSIX") return Encoding::kWindows1252;
        return Encoding::kUtf8;
    }
    return Encoding::kUtf8;
#endif
}

std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text) {
    std::size_t i = AsciiPrefixLength(text);
    while (i < text.size()) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length and the range the second byte must fall in,
        // which rules out overlong forms, surrogates and code points above U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return i;  // a continuation byte, or a lead byte UTF-8 never uses
        }
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= text.size()) return i;  // cut short by the end
            const unsigned char next = byte(i + k);
            const bool fits = k == 1 ? (next >= low && next <= high) : (next & 0xC0) == 0x80;
            if (!fits) return i;
        }
        i += length;
    }
    return std::nullopt;
}

bool HoldsZeroByte(std::string_view text, std::string& error) {
    const std::size_t zero = text.find('\0');
    if (zero == std::string_view::npos) return false;
    error = "the input holds a zero byte at byte " + std::to_string(zero + 1) +
            " (counting from 1); is it UTF-16? Save it as UTF-8 or ANSI and try again";
    return true;
}

std::optional<std::string> FromTerminal(std::string_view text, Encoding encoding,
                                        std::string& error) {
    if (HoldsZeroByte(text, error)) return std::nullopt;
    if (encoding == Encoding::kWindows1252 || AsciiPrefixLength(text) == text.size()) {
        return std::string(text);  // ASCII reads the same in both
    }
    std::size_t offset = 0;
    Utf8Refusal why = Utf8Refusal::kNotUtf8;
    auto converted = Utf8ToWindows1252(text, &offset, &why);
    if (!converted) error = DescribeUtf8Refusal(text, offset, why);
    return converted;
}

bool StartsWithUtf16Mark(std::string_view text) {
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

void AppendForTerminal(std::string_view text, Encoding encoding, std::string& out) {
    const std::size_t ascii =
        encoding == Encoding::kWindows1252 ? text.size() : AsciiPrefixLength(text);
    out.append(text.substr(0, ascii));  // the same bytes in both encodings
    if (ascii < text.size()) {
        AppendWindows1252AsUtf8(text.substr(ascii), out);
    }
}

}  // namespace lumivex::cli
