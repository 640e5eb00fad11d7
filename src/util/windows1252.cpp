#include "util/windows1252.h"

#include "util/character_names.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace lumivex {
namespace {

// Code points of bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves undefined map
// to the C1 control of the same value, as Windows itself converts them.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

std::optional<unsigned char> ByteOf(char32_t code_point) {
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
        return static_cast<unsigned char>(code_point);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code_point) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

}  // namespace

char LowerCase1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
        return static_cast<char>(b + 0x20);
    }
    switch (b) {
        case 0x8A: return static_cast<char>(0x9A);  // S caron
        case 0x8C: return static_cast<char>(0x9C);  // OE
        case 0x8E: return static_cast<char>(0x9E);  // Z caron
        case 0x9F: return static_cast<char>(0xFF);  // Y diaeresis
        default: return c;
    }
}

char UpperCase1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
        return static_cast<char>(b - 0x20);
    }
    switch (b) {
        case 0x9A: return static_cast<char>(0x8A);
        case 0x9C: return static_cast<char>(0x8C);
        case 0x9E: return static_cast<char>(0x8E);
        case 0xFF: return static_cast<char>(0x9F);
        default: return c;
    }
}

std::string ToLower1252(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerCase1252(c);
    return out;
}

std::string ToUpper1252(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperCase1252(c);
    return out;
}

namespace {
// The length of the run of ASCII bytes at the start of the text, eight bytes at a time.
std::size_t AsciiRunLength(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if ((word & 0x8080808080808080ULL) != 0) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}
}  // namespace

void AppendWindows1252AsUtf8(std::string_view text, std::string& out) {
    // ASCII runs are copied whole: markup and most chat text are ASCII.
    while (!text.empty()) {
        const std::size_t ascii = AsciiRunLength(text);
        out.append(text.substr(0, ascii));
        text.remove_prefix(ascii);
        if (text.empty()) break;
        const char32_t cp = CodePointOf(static_cast<unsigned char>(text.front()));
        text.remove_prefix(1);
        if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
}

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendWindows1252AsUtf8(text, out);
    return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text, std::size_t* bad_offset,
                                             Utf8Refusal* why) {
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    std::string out(text.substr(0, i));  // the ASCII start, copied whole
    out.reserve(text.size());
    auto refuse = [&](std::size_t at, Utf8Refusal reason) -> std::optional<std::string> {
        if (bad_offset != nullptr) *bad_offset = at;
        if (why != nullptr) *why = reason;
        return std::nullopt;
    };
    auto fail = [&](std::size_t at) { return refuse(at, Utf8Refusal::kNotUtf8); };
    // The smallest code point each length may carry: anything less is an overlong form.
    constexpr char32_t kShortestFrom[] = {0, 0x80, 0x800, 0x10000};
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t extra = 0;
        char32_t cp = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return fail(i);
        }
        if (i + extra >= text.size()) {  // sequence cut short
            return fail(i);
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return fail(i);
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < kShortestFrom[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            return fail(i);
        }
        const auto byte = ByteOf(cp);
        if (!byte) return refuse(i, Utf8Refusal::kNotInWindows1252);
        out.push_back(static_cast<char>(*byte));
        i += extra + 1;
    }
    return out;
}

std::string DescribeUtf8Refusal(std::string_view text, std::size_t offset, Utf8Refusal why) {
    if (why == Utf8Refusal::kNotUtf8 || offset >= text.size()) {
        return "the input is not valid UTF-8 at byte " + std::to_string(offset + 1) +
               " (counting from 1)";
    }
    return "the character " + DescribeCharacterAt(text, offset) + " at character " +
           std::to_string(CharacterNumberAt(text, offset)) +
           " cannot be written in Windows-1252, the chat client's code page";
}

}  // namespace lumivex
