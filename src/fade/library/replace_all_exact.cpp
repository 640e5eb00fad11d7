#include "fade/library/replace_all_exact.h"

#include <vector>

#include "util/message_pump_hook.h"

namespace lumivex {
namespace {

// Knuth-Morris-Pratt failure table: for each prefix of `find`, the length of its longest
// proper prefix that is also its suffix. It keeps the search linear for any input.
std::vector<std::size_t> FailureTable(std::string_view find) {
    std::vector<std::size_t> table(find.size(), 0);
    std::size_t matched = 0;
    for (std::size_t i = 1; i < find.size(); ++i) {
        while (matched > 0 && find[i] != find[matched]) {
            matched = table[matched - 1];
        }
        if (find[i] == find[matched]) {
            ++matched;
        }
        table[i] = matched;
    }
    return table;
}

}  // namespace

std::string ReplaceAllExact(std::string_view text, std::string_view find,
                            std::string_view replacement) {
    if (find.empty()) {
        return std::string(text);
    }
    const std::vector<std::size_t> table = FailureTable(find);
    std::string result;
    result.reserve(text.size());
    std::size_t copied_up_to = 0;  // text before this index is already in `result`
    std::size_t matched = 0;
    PumpEvery pump(kCharactersPerPump);
    for (std::size_t i = 0; i < text.size(); ++i) {
        pump.Step();
        while (matched > 0 && text[i] != find[matched]) {
            matched = table[matched - 1];
        }
        if (text[i] == find[matched]) {
            ++matched;
        }
        if (matched == find.size()) {
            const std::size_t start = i + 1 - find.size();
            result.append(text.substr(copied_up_to, start - copied_up_to));
            result.append(replacement);
            copied_up_to = i + 1;
            matched = 0;  // no overlaps: the next match starts behind this one
        }
    }
    result.append(text.substr(copied_up_to));
    return result;
}

}  // namespace lumivex
