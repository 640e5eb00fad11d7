#pragma once
// UTF-8 text faded a user-perceived character (a grapheme cluster) at a time. Every fade
// colours a text of one byte a character; here it is given a stand-in text of one byte a
// cluster, and each cluster's colour and style is then spread over all of its bytes, so
// an emoji sequence, a flag or an accented letter gets one colour and is never split.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fade/styled_line.h"

namespace lumivex {

// Whether every byte of UTF-8 `text` is a cluster of its own: ASCII without a CR (which
// would join a following LF). Such text is its own stand-in.
bool EachByteIsACluster(std::string_view text);

// The stand-in of a cluster that is not a single ASCII byte: a letter, so that a fade
// looking at spaces or punctuation treats it as the word character it is.
inline constexpr char kClusterStandIn = 'a';

// Fades UTF-8 text by cluster. One fader kept across lines reuses its storage.
class ClusterFader {
public:
    // Fills `line` (encoding kUtf8, text `text`) through fade(stand_in, styled), which
    // must colour `styled` one entry per byte of `stand_in`. ASCII text goes to the fade
    // as it is, with no copy.
    template <typename Fade>
    void Run(std::string_view text, StyledLine& line, Fade&& fade) {
        if (EachByteIsACluster(text)) {
            fade(text, line);
        } else {
            Layout(text);
            fade(std::string_view(stand_in_), per_cluster_);
            Spread(text, line);
        }
        line.encoding = TextEncoding::kUtf8;
    }

    // The clusters of the text last laid out (its ends, in bytes); for tests and callers
    // that count them.
    const std::vector<std::size_t>& cluster_ends() const { return ends_; }

private:
    void Layout(std::string_view text);
    void Spread(std::string_view text, StyledLine& line) const;

    std::string stand_in_;
    std::vector<std::size_t> ends_;  // each cluster's end, in bytes
    StyledLine per_cluster_;
};

}  // namespace lumivex
