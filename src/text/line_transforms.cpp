#include "text/line_transforms.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "text/text_primitives.h"
#include "util/message_pump_hook.h"

namespace lumivex {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The two walks that process pending messages do so once every this many lines.
constexpr std::size_t kLinesPerPump = 64;

// Drops the line breaks that the walk's empty last line (and the one before it) left at
// the end of the result.
void CutEnd(std::string& result, std::size_t count) {
    result.resize(result.size() - std::min(count, result.size()));
}

}  // namespace

std::vector<std::string> WalkLines(std::string_view text) {
    // text + CR LF split at CRs: the pieces of `text` between its CRs, then what follows
    // the appended CR, which is the LF alone and so an empty line.
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\r') {
            lines.push_back(std::move(line));
            line.clear();
        } else if (c != '\n') {
            line.push_back(c);
        }
    }
    lines.push_back(std::move(line));
    lines.emplace_back();
    return lines;
}

std::string DoubleLettersByLine(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::string result;
    result.reserve(text.size() * 2 + 4);
    for (const std::string& line : WalkLines(text)) {
        result += DoubleLetters(line);
        result += kLineBreak;
    }
    CutEnd(result, 4);
    return result;
}

std::string IndentLines(std::string& text) {
    PumpEvery pump(kLinesPerPump);
    std::string result;
    result.reserve(text.size() * 2 + 6);
    for (const std::string& line : WalkLines(text)) {
        pump.Step();
        result += ' ';
        result += line;
        result += kLineBreak;
    }
    CutEnd(result, 5);  // the empty last line carries its space as well
    text = result;
    return result;
}

std::string DropFirstLetters(std::string& text) {
    std::string result;
    result.reserve(text.size() + 4);
    for (const std::string& line : WalkLines(text)) {
        result += std::string_view(line).substr(std::min<std::size_t>(1, line.size()));
        result += kLineBreak;
    }
    CutEnd(result, 4);
    text = result;
    return result;
}

std::string MirrorText(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::string result;
    result.reserve(text.size() + 4);
    for (const std::string& line : WalkLines(text)) {
        result.append(line.rbegin(), line.rend());
        result += kLineBreak;
    }
    // \xAB \xBB: double angle quotation marks; \x8B \x9B: single angle quotation marks.
    result = SwappedText(result, "/", "\\");
    result = SwappedText(result, "[", "]");
    result = SwappedText(result, "{", "}");
    result = SwappedText(result, "(", ")");
    result = SwappedText(result, "\xAB", "\xBB");
    result = SwappedText(result, "\x8B", "\x9B");
    result = SwappedText(result, "<", ">");
    CutEnd(result, 4);
    return result;
}

std::string UpsideDownText(std::string& text) {
    if (text.empty()) {
        return {};
    }
    // Lines n-1 down to 1 of the walk, then line 0, which is empty: the text's lines in
    // reverse order.
    const std::vector<std::string> lines = WalkLines(text);
    PumpEvery pump(kLinesPerPump);
    std::string result;
    result.reserve(text.size() + 4);
    for (std::size_t k = lines.size() - 1; k >= 1; --k) {
        pump.Step();
        result += lines[k - 1];
        result += kLineBreak;
    }
    pump.Step();
    result += kLineBreak;  // line 0
    CutEnd(result, 4);

    // \xAF macron, \xB4 acute accent, \x91 and \x92 left and right single quotation
    // marks, \x88 modifier circumflex, \xB8 cedilla, \x84 double low-9 quotation mark.
    result = SwappedText(result, "/", "\\");
    result = SwappedText(result, "\xAF", "_");
    result = SwappedText(result, ",", "'");
    result = ReplacedText(result, ",,", ",");
    result = ReplacedText(result, "`", ",");
    result = SwappedText(result, "\xB4", ".");
    result = ReplacedText(result, "\x91", ".");
    result = ReplacedText(result, "\x92", ",");
    result = SwappedText(result, "\x88", "\xB8");
    result = SwappedText(result, "\x84", "\"");
    text = result;
    return result;
}

}  // namespace lumivex
