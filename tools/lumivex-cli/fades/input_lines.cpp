#include "fades/input_lines.h"

#include "common/terminal_text.h"
#include "util/utf8.h"

namespace lumivex::cli {

std::optional<InputEncoding> InputEncodingNamed(std::string_view name) {
    if (name == "auto") return InputEncoding::kAuto;
    if (name == "utf-8") return InputEncoding::kUtf8;
    if (name == "windows-1252") return InputEncoding::kWindows1252;
    return std::nullopt;
}

std::optional<std::string> DecodeInputLine(std::string_view line, InputEncoding encoding,
                                           bool first_line, std::string& error) {
    if (encoding == InputEncoding::kWindows1252) {
        return FromTerminal(line, Encoding::kWindows1252, error);
    }
    if (first_line && line.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        line.remove_prefix(kUtf8ByteOrderMark.size());  // Notepad's mark: UTF-8 follows
    }
    if (encoding == InputEncoding::kAuto) {
        if (const auto bad = FirstInvalidUtf8Byte(line)) {
            error = "the input is not UTF-8 (byte " + std::to_string(*bad + 1) +
                    " is not); if it is Windows-1252, say --input-encoding windows-1252";
            return std::nullopt;
        }
    }
    return FromTerminal(line, Encoding::kUtf8, error);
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
