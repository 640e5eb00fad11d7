#include "fade/cluster_fade.h"

#include <algorithm>
#include <cstring>

#include "util/grapheme_clusters.h"
#include "util/utf8.h"

namespace lumivex {

bool EachByteIsACluster(std::string_view text) {
    return AsciiPrefixLength(text) == text.size() &&
           (text.empty() || std::memchr(text.data(), '\r', text.size()) == nullptr);
}

void ClusterFader::Layout(std::string_view text) {
    stand_in_.clear();
    ends_.clear();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = NextGraphemeClusterEnd(text, start);
        const auto first = static_cast<unsigned char>(text[start]);
        stand_in_.push_back(end - start == 1 && first < 0x80 ? text[start] : kClusterStandIn);
        ends_.push_back(end);
        start = end;
    }
}

void ClusterFader::Spread(std::string_view text, StyledLine& line) const {
    line.text.assign(text);
    line.colors.resize(text.size());
    line.styles.resize(text.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < ends_.size(); ++i) {
        const std::size_t end = ends_[i];
        std::fill(line.colors.begin() + static_cast<std::ptrdiff_t>(start),
                  line.colors.begin() + static_cast<std::ptrdiff_t>(end), per_cluster_.colors[i]);
        std::fill(line.styles.begin() + static_cast<std::ptrdiff_t>(start),
                  line.styles.begin() + static_cast<std::ptrdiff_t>(end), per_cluster_.styles[i]);
        start = end;
    }
}

}  // namespace lumivex
