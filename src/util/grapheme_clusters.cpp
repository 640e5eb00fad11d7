#include "util/grapheme_clusters.h"

#include "util/grapheme_break_property.h"
#include "util/utf8.h"

namespace lumivex {

namespace {

using GB = GraphemeBreak;

bool IsControlLike(GB value) {
    return value == GB::kControl || value == GB::kCR || value == GB::kLF;
}

// Where the cluster stands in the one rule that looks further back than the last
// character: an emoji, any extenders, a zero-width joiner, then another emoji.
enum class EmojiRun {
    kNone,
    kPictographic,         // an Extended_Pictographic character, then Extend only
    kPictographicThenZwj,  // ... then a zero-width joiner
};

// What the rules know of the cluster so far.
struct ClusterState {
    GB previous;
    EmojiRun emoji;
    std::size_t regional_indicators;  // in a row, ending at `previous`
};

ClusterState Begin(GB first) {
    return {first, first == GB::kExtendedPictographic ? EmojiRun::kPictographic : EmojiRun::kNone,
            first == GB::kRegionalIndicator ? std::size_t{1} : std::size_t{0}};
}

void Advance(ClusterState& state, GB next) {
    if (next == GB::kExtendedPictographic) {
        state.emoji = EmojiRun::kPictographic;
    } else if (next == GB::kExtend && state.emoji == EmojiRun::kPictographic) {
        // still the emoji's extenders
    } else if (next == GB::kZWJ && state.emoji == EmojiRun::kPictographic) {
        state.emoji = EmojiRun::kPictographicThenZwj;
    } else {
        state.emoji = EmojiRun::kNone;
    }
    state.regional_indicators = next == GB::kRegionalIndicator ? state.regional_indicators + 1 : 0;
    state.previous = next;
}

// Whether `next` stays in the cluster (no boundary before it). The rules' names are
// Unicode's (GB3 ... GB13); every pair no rule joins is a boundary (GB999).
bool StaysInCluster(const ClusterState& state, GB next) {
    const GB previous = state.previous;
    if (previous == GB::kCR && next == GB::kLF) return true;         // GB3
    if (IsControlLike(previous) || IsControlLike(next)) return false;  // GB4, GB5
    switch (previous) {
        case GB::kL:  // GB6
            if (next == GB::kL || next == GB::kV || next == GB::kLV || next == GB::kLVT) {
                return true;
            }
            break;
        case GB::kLV:
        case GB::kV:  // GB7
            if (next == GB::kV || next == GB::kT) return true;
            break;
        case GB::kLVT:
        case GB::kT:  // GB8
            if (next == GB::kT) return true;
            break;
        case GB::kPrepend:  // GB9b
            return true;
        default:
            break;
    }
    if (next == GB::kExtend || next == GB::kZWJ || next == GB::kSpacingMark) {
        return true;  // GB9, GB9a
    }
    if (next == GB::kExtendedPictographic && state.emoji == EmojiRun::kPictographicThenZwj) {
        return true;  // GB11
    }
    if (next == GB::kRegionalIndicator && state.regional_indicators % 2 == 1) {
        return true;  // GB12, GB13: flags pair regional indicators from the left
    }
    return false;
}

GB PropertyOf(const Utf8Char& c) { return GraphemeBreakOf(c.code_point); }

}  // namespace

namespace grapheme_detail {

std::size_t NextClusterEndAfterNonAscii(std::string_view text, std::size_t start) {
    const Utf8Char first = DecodeUtf8(text, start);
    ClusterState state = Begin(PropertyOf(first));
    std::size_t position = start + first.length;
    while (position < text.size()) {
        const auto byte = static_cast<unsigned char>(text[position]);
        if (byte < 0x80) {
            // ASCII is Other, Control, CR or LF: only CR LF and a prepended mark hold it.
            if (state.previous == GB::kCR && byte == '\n') return position + 1;
            if (state.previous != GB::kPrepend || byte < 0x20 || byte == 0x7F) return position;
            Advance(state, GB::kOther);  // a printable character after a prepended mark
            ++position;
            continue;
        }
        const Utf8Char next = DecodeUtf8(text, position);
        const GB value = PropertyOf(next);
        if (!StaysInCluster(state, value)) return position;
        Advance(state, value);
        position += next.length;
    }
    return text.size();
}

}  // namespace grapheme_detail

std::vector<std::size_t> GraphemeClusterBoundaries(std::string_view text) {
    std::vector<std::size_t> boundaries;
    if (text.empty()) return boundaries;
    std::size_t position = 0;
    boundaries.push_back(0);
    while (position < text.size()) {
        position = NextGraphemeClusterEnd(text, position);
        boundaries.push_back(position);
    }
    return boundaries;
}

std::size_t CountGraphemeClusters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) {
        position = NextGraphemeClusterEnd(text, position);
    }
    return count;
}

}  // namespace lumivex
