#include "common/client_text.h"

#include <cstdio>
#include <memory>

#include "common/terminal_text.h"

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

}  // namespace

std::optional<std::string> ClientText(std::string_view argument, Encoding encoding,
                                      std::string& error) {
    return FromTerminal(argument, encoding, error);
}

std::optional<std::string> ClientTextOfFile(const std::string& path, Encoding encoding,
                                            std::string& error) {
    const auto content = ReadAll(path, error);
    if (!content) return std::nullopt;
    if (StartsWithUtf16Mark(*content)) {
        error = path + ": " + kUtf16InputError;
        return std::nullopt;
    }
    const auto converted = FromTerminal(WithoutLastLineEnd(*content), encoding, error);
    if (!converted) {
        error = path + ": " + error;
        return std::nullopt;
    }
    return WithClientLineEnds(*converted);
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
