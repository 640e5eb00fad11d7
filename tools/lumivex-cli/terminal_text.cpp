#include "terminal_text.h"

#include <cstdlib>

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

std::optional<std::string> FromTerminal(std::string_view text, Encoding encoding,
                                        std::string& error) {
    if (encoding == Encoding::kWindows1252) return std::string(text);
    std::size_t offset = 0;
    auto converted = Utf8ToWindows1252(text, &offset);
    if (!converted) {
        std::size_t end = offset + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        error = "the character \"" + std::string(text.substr(offset, end - offset)) +
                "\" at byte " + std::to_string(offset + 1) +
                " cannot be written in Windows-1252, the chat client's code page";
    }
    return converted;
}

void AppendForTerminal(std::string_view text, Encoding encoding, std::string& out) {
    if (encoding == Encoding::kWindows1252) {
        out.append(text);
    } else {
        AppendWindows1252AsUtf8(text, out);
    }
}

}  // namespace lumivex::cli
