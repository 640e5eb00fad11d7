#pragma once
// UTF-8 styled lines built by hand, as the fades make them for every chat but the chat
// client's: one colour per grapheme cluster, every byte of a cluster in it.
#include <cstddef>
#include <string>
#include <vector>

#include "fade/styled_line.h"
#include "util/grapheme_clusters.h"

namespace lumivex::test_support {

// Scripts and emoji in one line of words: Polish, a family, a flag, a skin tone, a
// decomposed accent, Chinese, Greek.
inline const std::string kMixedScripts =
    "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 "
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 family "
    "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 flag \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD thumbs "
    "cafe\xCC\x81 \xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97 \xCE\xB3\xCE\xB5\xCE\xB9\xCE\xB1 end";

// The family emoji: five code points, eight UTF-16 code units, eighteen bytes.
inline const std::string kFamily =
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";

// A UTF-8 line faded cluster by cluster: cluster k in colour first + k * step (every byte
// of it), so that each cluster has a colour of its own.
inline StyledLine Utf8Fade(const std::string& text, Rgb first = 0x102030, Rgb step = 0x010203) {
    StyledLine line = StyledLine::Blank(text);
    line.encoding = TextEncoding::kUtf8;
    const std::vector<std::size_t> bounds = GraphemeClusterBoundaries(text);
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        for (std::size_t i = bounds[k]; i < bounds[k + 1]; ++i) {
            line.colors[i] = (first + static_cast<Rgb>(k) * step) & 0xFFFFFF;
        }
    }
    return line;
}

}  // namespace lumivex::test_support
