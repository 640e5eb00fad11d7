// UTF-8 reading and the user-perceived characters on any bytes: every character read is
// the shortest form of its value or marked bad, and the cluster boundaries run from the
// start to the end, in order, each at a character's start.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "util/grapheme_clusters.h"
#include "util/utf8.h"

using namespace lumivex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::set<std::size_t> character_starts;
    std::size_t first_bad = std::string_view::npos;
    for (std::size_t at = 0; at < text.size();) {
        character_starts.insert(at);
        const Utf8Char c = DecodeUtf8(text, at);
        if (c.length == 0 || at + c.length > text.size()) std::abort();
        if (c.valid) {
            if (EncodeUtf8(c.code_point) != text.substr(at, c.length)) std::abort();
        } else {
            if (c.code_point != kReplacementCharacter) std::abort();
            if (first_bad == std::string_view::npos) first_bad = at;
        }
        at += c.length;
    }
    if (FindInvalidUtf8(text) != first_bad) std::abort();

    const std::vector<std::size_t> boundaries = GraphemeClusterBoundaries(text);
    if (text.empty() != boundaries.empty()) std::abort();
    if (!text.empty() && (boundaries.front() != 0 || boundaries.back() != text.size())) {
        std::abort();
    }
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
        if (i > 0 && boundaries[i] <= boundaries[i - 1]) std::abort();
        if (boundaries[i] < text.size() && character_starts.count(boundaries[i]) == 0) {
            std::abort();
        }
    }
    if (CountGraphemeClusters(text) != (text.empty() ? 0 : boundaries.size() - 1)) std::abort();
    return 0;
}
