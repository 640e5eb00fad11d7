#include "text/utf8_text_operation.h"

#include <cstddef>
#include <vector>

#include "util/character_names.h"
#include "util/grapheme_clusters.h"
#include "util/utf8.h"
#include "util/windows1252.h"

namespace lumivex {
namespace {

// Two of the five bytes Windows-1252 leaves undefined: no operation looks for them or
// writes them. Run b of the operation writes the stand-in of character i as kStandInOne
// when bit b of i is set, so the runs together say which character each stand-in was.
constexpr char kStandInZero = '\x81';
constexpr char kStandInOne = '\x8D';

bool IsStandIn(char c) { return c == kStandInZero || c == kStandInOne; }

// The text as Windows-1252 bytes, with each character that is not one byte there (or is
// a stand-in byte itself) as a stand-in; `outside` gets those characters in order.
std::string WithStandIns(std::string_view text, std::vector<std::string_view>& outside) {
    std::string bytes;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = NextGraphemeClusterEnd(text, start);
        const std::string_view cluster = text.substr(start, end - start);
        const auto one = Utf8ToWindows1252(cluster);
        if (one && one->size() == 1 && !IsStandIn((*one)[0])) {
            bytes += *one;
        } else {
            bytes.push_back(kStandInZero);
            outside.push_back(cluster);
        }
        start = end;
    }
    return bytes;
}

}  // namespace

std::optional<std::string> RunOnUtf8(const TextOperation& operation, std::string_view text,
                                     std::span<const std::string> arguments, std::string& error) {
    std::vector<std::string> arguments1252;
    for (const std::string& argument : arguments) {
        std::size_t offset = 0;
        auto converted = Utf8ToWindows1252(argument, &offset);
        if (!converted || converted->find_first_of("\x81\x8D") != std::string::npos) {
            error = std::string(operation.name) + "'s argument \"" + argument + "\" holds " +
                    (converted ? std::string("a control character")
                               : DescribeCharacterAt(argument, offset)) +
                    "; its arguments are characters of Windows-1252";
            return std::nullopt;
        }
        arguments1252.push_back(std::move(*converted));
    }
    if (auto fits = Utf8ToWindows1252(text); fits && fits->find_first_of("\x81\x8D") ==
                                                        std::string::npos) {
        return Windows1252ToUtf8(operation.run(*fits, arguments1252));
    }
    std::vector<std::string_view> outside;
    std::string bytes = WithStandIns(text, outside);
    std::vector<std::size_t> stand_in_of;  // for each stand-in the result holds, in order
    std::string result;
    for (std::size_t bit = 0; bit == 0 || (std::size_t{1} << bit) < outside.size(); ++bit) {
        std::size_t k = 0;
        for (char& c : bytes) {
            if (IsStandIn(c)) c = (k++ >> bit) & 1 ? kStandInOne : kStandInZero;
        }
        const std::string run = operation.run(bytes, arguments1252);
        if (bit == 0) {
            result = run;
            for (const char c : run) {
                if (IsStandIn(c)) stand_in_of.push_back(0);
            }
        }
        k = 0;
        bool same_places = run.size() == result.size();
        for (std::size_t i = 0; same_places && i < run.size(); ++i) {
            same_places = IsStandIn(run[i]) == IsStandIn(result[i]);
            if (same_places && IsStandIn(run[i]) && run[i] == kStandInOne) {
                stand_in_of[k] |= std::size_t{1} << bit;
            }
            if (IsStandIn(run[i])) ++k;
        }
        if (!same_places) {
            error = std::string(operation.name) +
                    " cannot follow the characters outside Windows-1252 in this text";
            return std::nullopt;
        }
    }
    std::string out;
    std::size_t k = 0;
    std::size_t plain = 0;  // start of the Windows-1252 bytes not yet converted
    for (std::size_t i = 0; i <= result.size(); ++i) {
        if (i < result.size() && !IsStandIn(result[i])) continue;
        AppendWindows1252AsUtf8(std::string_view(result).substr(plain, i - plain), out);
        plain = i + 1;
        if (i == result.size()) break;
        const std::size_t which = stand_in_of[k++];
        if (which >= outside.size()) {
            error = std::string(operation.name) +
                    " cannot follow the characters outside Windows-1252 in this text";
            return std::nullopt;
        }
        out += outside[which];
    }
    return out;
}

}  // namespace lumivex
