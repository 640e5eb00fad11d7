#include "common/client_text.h"

#include <cstdio>
#include <memory>

#include "common/terminal_text.h"
#include "util/utf8.h"
#include "util/windows1252.h"

namespace lumivex::cli {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::optional<std::string> ReadAll(const std::string& path, std::string& error) {
    std::unique_ptr<std::FILE, FileCloser> opened;
    std::FILE* file = stdin;
    if (path != "-") {
        opened.reset(std::fopen(path.c_str(), "rb"));
        file = opened.get();
        if (file == nullptr) {
            error = "cannot read " + path;
            return std::nullopt;
        }
    }
    std::string content;
    char block[1 << 16];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) {
        content.append(block, got);
    }
    if (std::ferror(file)) {
        error = "reading " + path + " failed part way; nothing was sent";
        return std::nullopt;
    }
    return content;
}

std::string_view WithoutLastLineEnd(std::string_view text) {
    if (text.ends_with("\r\n")) text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
    return text;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A control character by name: what a person calls it, and its code point.
std::string ControlCharacterName(unsigned char c) {
    const std::string point = CodePointName(c);
    if (c == '\n') return "a line break (" + point + ", line feed)";
    if (c == '\r') return "a line break (" + point + ", carriage return)";
    if (c == '\t') return "a tab (" + point + ")";
    return "the control character " + point;
}

// Windows-1252 text shown on the terminal, its control characters written out (\n, \r,
// \t, \xHH) so that the message stays on one line.
std::string Shown(std::string_view text, Encoding encoding) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const auto c = i < text.size() ? static_cast<unsigned char>(text[i]) : 0x20;
        if (i < text.size() && c >= 0x20 && c != 0x7F) continue;
        AppendForTerminal(text.substr(start, i - start), encoding, out);
        start = i + 1;
        if (i == text.size()) break;
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        }
    }
    return out;
}

std::string DescribeControlCharacter(std::string_view text, std::size_t at, Encoding encoding,
                                     const std::string& where) {
    return where + "\"" + Shown(text, encoding) + "\" holds " +
           ControlCharacterName(static_cast<unsigned char>(text[at])) + " at character " +
           std::to_string(at + 1) + "; it goes on one line of the client: nothing was sent";
}

// The text in the client's code page: converted from UTF-8 when the encoding says so, or
// as it stands; a character Windows-1252 cannot hold named by DescribeUnwritableCharacter.
std::optional<std::string> Converted(std::string_view text, Encoding encoding,
                                     std::string& error) {
    if (text.find('\0') != std::string_view::npos || encoding == Encoding::kWindows1252 ||
        AsciiPrefixLength(text) == text.size()) {
        return FromTerminal(text, encoding, error);
    }
    std::size_t offset = 0;
    Utf8Refusal why = Utf8Refusal::kNotUtf8;
    auto converted = Utf8ToWindows1252(text, &offset, &why);
    if (!converted) {
        error = why == Utf8Refusal::kNotInWindows1252 ? DescribeUnwritableCharacter(text, offset)
                                                      : DescribeUtf8Refusal(text, offset, why);
    }
    return converted;
}

std::optional<std::string> ReadFileAsClientText(const std::string& path, Encoding encoding,
                                                std::string& error) {
    const auto content = ReadAll(path, error);
    if (!content) return std::nullopt;
    if (StartsWithUtf16Mark(*content)) {
        error = path + ": " + kUtf16InputError;
        return std::nullopt;
    }
    std::string_view text = *content;
    if (text.starts_with(kUtf8ByteOrderMark)) {
        text.remove_prefix(kUtf8ByteOrderMark.size());  // what Notepad writes first: UTF-8 follows
        encoding = Encoding::kUtf8;
    }
    auto converted = Converted(WithoutLastLineEnd(text), encoding, error);
    if (!converted) error = path + ": " + error;
    return converted;
}

// The value of --encoding among the arguments, if they give one.
std::optional<std::string_view> EncodingArgument(const std::vector<std::string>& arguments) {
    constexpr std::string_view kOption = "--encoding";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        if (word == kOption && i + 1 < arguments.size()) return arguments[i + 1];
        if (word.starts_with(kOption) && word.size() > kOption.size() &&
            word[kOption.size()] == '=') {
            return word.substr(kOption.size() + 1);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string DescribeUnwritableCharacter(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return DescribeUtf8Refusal(text, offset, Utf8Refusal::kNotUtf8);
    std::size_t character = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (!IsContinuationByte(text[i])) ++character;
    }
    std::size_t end = offset + 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    return "the character " + CodePointName(DecodeUtf8(text, offset).code_point) + " \"" +
           std::string(text.substr(offset, end - offset)) + "\" at character " +
           std::to_string(character) +
           " cannot be written in Windows-1252, the chat client's code page; nothing was sent";
}

std::optional<std::size_t> FirstControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) return i;
    }
    return std::nullopt;
}

std::optional<std::string> ClientText(std::string_view argument, Encoding encoding,
                                      std::string& error) {
    return Converted(argument, encoding, error);
}

std::optional<std::string> SingleLineClientText(std::string_view argument, Encoding encoding,
                                                std::string& error) {
    auto text = ClientText(argument, encoding, error);
    if (!text) return std::nullopt;
    if (const auto at = FirstControlCharacter(*text)) {
        error = DescribeControlCharacter(*text, *at, encoding, "the text ");
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ClientTextOfFile(const std::string& path, Encoding encoding,
                                            std::string& error) {
    const auto converted = ReadFileAsClientText(path, encoding, error);
    if (!converted) return std::nullopt;
    return WithClientLineEnds(*converted);
}

std::optional<std::string> ClientLinesOfFile(const std::string& path, Encoding encoding,
                                             std::string& error) {
    auto text = ClientTextOfFile(path, encoding, error);
    if (!text) return std::nullopt;
    const std::string_view all = *text;
    std::size_t line_start = 0;
    for (int line = 1; line_start <= all.size(); ++line) {
        std::size_t line_end = all.find("\r\n", line_start);
        if (line_end == std::string_view::npos) line_end = all.size();
        const std::string_view one = all.substr(line_start, line_end - line_start);
        if (const auto at = FirstControlCharacter(one)) {
            error = DescribeControlCharacter(one, *at, encoding,
                                             path + ": line " + std::to_string(line) + ", ");
            return std::nullopt;
        }
        line_start = line_end + 2;
    }
    return text;
}

std::optional<std::vector<std::string>> ArgumentsForParser(
    const std::vector<std::string>& utf8_arguments, std::string& error) {
    const auto chosen = EncodingArgument(utf8_arguments);
    if (chosen && chosen->starts_with("utf")) return utf8_arguments;
    std::vector<std::string> converted;
    for (std::size_t i = 0; i < utf8_arguments.size(); ++i) {
        auto text = Converted(utf8_arguments[i], Encoding::kUtf8, error);
        if (!text) {
            error = "argument " + std::to_string(i + 1) + " (\"" + utf8_arguments[i] +
                    "\"): " + error;
            return std::nullopt;
        }
        converted.push_back(std::move(*text));
    }
    return converted;
}

std::string WithClientLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string WithTerminalLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(c);
        }
    }
    if (out.ends_with('\n')) out.pop_back();
    return out;
}

}  // namespace lumivex::cli
