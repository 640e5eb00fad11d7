#include "fade/writers/line_characters.h"

#include "util/grapheme_clusters.h"

namespace lumivex {
namespace {

// Whether every byte of the text is a cluster of its own: ASCII, and no CR that an LF
// could join.
bool ByteAClusterInUtf8(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\r') return false;
    }
    return true;
}

}  // namespace

LineCharacters::LineCharacters(const StyledLine& line) : count_(line.size()) {
    if (line.encoding == TextEncoding::kWindows1252 || ByteAClusterInUtf8(line.text)) return;
    starts_ = GraphemeClusterBoundaries(line.text);
    count_ = starts_.empty() ? 0 : starts_.size() - 1;
}

}  // namespace lumivex
