#include "fades/input_lines.h"

#include "common/terminal_text.h"
#include "util/utf8.h"
#include "util/windows1252.h"

namespace lumivex::cli {

std::optional<InputEncoding> InputEncodingNamed(std::string_view name) {
    if (name == "auto") return InputEncoding::kAuto;
    if (name == "utf-8") return InputEncoding::kUtf8;
    if (name == "windows-1252") return InputEncoding::kWindows1252;
    return std::nullopt;
}

std::optional<std::string> DecodeInputLine(std::string_view line, InputEncoding encoding,
                                           bool first_line, TextEncoding as, std::string& error) {
    if (HoldsZeroByte(line, error)) return std::nullopt;
    if (encoding == InputEncoding::kWindows1252) {
        return as == TextEncoding::kUtf8 ? Windows1252ToUtf8(line) : std::string(line);
    }
    if (first_line && line.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        line.remove_prefix(kUtf8ByteOrderMark.size());  // Notepad's mark: UTF-8 follows
    }
    if (const auto bad = FirstInvalidUtf8Byte(line)) {
        error = encoding == InputEncoding::kAuto
                    ? "the input is not UTF-8 (byte " + std::to_string(*bad + 1) +
                          " is not); if it is Windows-1252, say --input-encoding windows-1252"
                    : DescribeUtf8Refusal(line, *bad, Utf8Refusal::kNotUtf8);
        return std::nullopt;
    }
    if (as == TextEncoding::kUtf8) return std::string(line);
    std::size_t offset = 0;
    Utf8Refusal why = Utf8Refusal::kNotUtf8;
    auto converted = Utf8ToWindows1252(line, &offset, &why);
    if (!converted) {
        error = DescribeUtf8Refusal(line, offset, why) +
                "; the chat format is held to it, every other --format (html, bbcode, irc, "
                "minecraft, discord, ansi, ...) takes it as UTF-8";
    }
    return converted;
}

std::optional<BadLine> BadLineNamed(std::string_view name) {
    if (name == "stop") return BadLine::kStop;
    if (name == "skip") return BadLine::kSkip;
    if (name == "keep") return BadLine::kKeep;
    return std::nullopt;
}

void AppendKeptLine(std::string_view line, std::string& out) {
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        out.push_back((byte < 0x20 && byte != '\t') || byte == 0x7F ? '?' : c);
    }
}

}  // namespace lumivex::cli
