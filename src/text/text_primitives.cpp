#include "text/text_primitives.h"

#include <algorithm>
#include <limits>

#include "util/windows1252.h"

namespace lumivex {
namespace {

bool StartsAt(std::string_view text, std::size_t at, std::string_view part) {
    return !part.empty() && text.substr(at, part.size()) == part;
}

void RemoveLineBreaks(std::string& line) {
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
}

}  // namespace

std::string ReplacedText(std::string_view text, std::string_view find,
                         std::string_view replacement) {
    if (find.empty()) {
        return std::string(text);
    }
    // Search a lower-cased copy; the pieces that are kept come from the original, so
    // they keep their letter case. Scanning on behind the inserted replacement is the
    // same as scanning the original on behind the occurrence.
    const std::string lowered_text = ToLower1252(text);
    const std::string lowered_find = ToLower1252(find);
    std::string result;
    result.reserve(text.size());
    std::size_t kept_from = 0;
    std::size_t found = lowered_text.find(lowered_find);
    while (found != std::string::npos) {
        result.append(text.substr(kept_from, found - kept_from));
        result.append(replacement);
        kept_from = found + find.size();
        found = lowered_text.find(lowered_find, kept_from);
    }
    result.append(text.substr(kept_from));
    return result;
}

std::string ReplaceText(std::string& text, std::string_view find, std::string_view replacement) {
    text = ReplacedText(text, find, replacement);
    return text;
}

std::string SwappedText(std::string_view text, std::string_view first, std::string_view second) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (StartsAt(text, at, first)) {
            result.append(second);
            at += first.size();
        } else if (StartsAt(text, at, second)) {
            result.append(first);
            at += second.size();
        } else {
            result.push_back(text[at]);
            ++at;
        }
    }
    return result;
}

std::string SwapText(std::string& text, std::string_view first, std::string_view second) {
    text = SwappedText(text, first, second);
    return text;
}

std::int32_t CountLines(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto breaks = static_cast<std::size_t>(std::ranges::count(text, '\r'));
    constexpr auto kMost = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(std::min(breaks, kMost - 1) + 1);
}

std::string LineOfText(std::string_view text, std::int32_t n) {
    if (n < 1 || n > CountLines(text)) {
        return {};
    }
    const std::size_t first_break = text.find('\r');
    if (n == 1 && first_break == std::string_view::npos) {
        return std::string(text);
    }
    std::string line;
    if (n == 1) {
        line = text.substr(0, first_break);
    } else {
        // From the (n-1)-th CR to the n-th CR, both included, or to the end.
        std::size_t from = first_break;
        for (std::int32_t i = 2; i < n; ++i) {
            from = text.find('\r', from + 1);
        }
        const std::size_t to = text.find('\r', from + 1);
        line = text.substr(from,
                           to == std::string_view::npos ? std::string_view::npos : to - from + 1);
    }
    RemoveLineBreaks(line);
    return line;
}

std::string ReverseText(std::string_view text) {
    return std::string(text.rbegin(), text.rend());
}

std::string DoubleLetters(std::string_view text) {
    std::string result;
    result.reserve(text.size() * 2);
    for (const char c : text) {
        result.push_back(c);
        result.push_back(c);
    }
    return result;
}

std::string CharAt(std::string_view text, std::int64_t n) {
    if (n < 1 || static_cast<std::uint64_t>(n) > text.size()) {
        return {};
    }
    return std::string(1, text[static_cast<std::size_t>(n - 1)]);
}

std::string RemoveSpaces(std::string_view text) {
    return ReplacedText(text, " ", "");
}

}  // namespace lumivex
