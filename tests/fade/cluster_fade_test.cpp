#include "fade/cluster_fade.h"

#include <gtest/gtest.h>

#include "fade/styled_fade.h"
#include "util/grapheme_clusters.h"

namespace lumivex {
namespace {

// A wavy two-colour fade with exact ends: red to blue over the text given.
void RedToBlue(std::string_view text, StyledLine& line) {
    const ChannelTriple colours[] = {{255, 0, 0}, {0, 0, 255}};
    const std::size_t lengths[] = {PieceCharacters(text.size(), FadeEnds::kExact)};
    StyledPieces(text, lengths, colours, /*wavy=*/true, SpanArithmetic::kDouble, Blend{}, line,
                 FadeEnds::kExact);
}

TEST(ClusterFader, AsciiIsFadedAsItIs) {
    ClusterFader fader;
    StyledLine line, direct;
    fader.Run("Hello, room", line, RedToBlue);
    RedToBlue("Hello, room", direct);
    direct.encoding = TextEncoding::kUtf8;
    EXPECT_EQ(line, direct);
}

// Every byte of a cluster has the cluster's look, and the clusters get the colours that
// as many plain letters would get.
TEST(ClusterFader, OneLookPerCluster) {
    const std::string samples[] = {
        "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87",                                    // Polish
        "\xE4\xBD\xA0\xE5\xA5\xBD\xEF\xBC\x8C\xE4\xB8\x96\xE7\x95\x8C",          // Chinese
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",                                      // Hebrew
        "a\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7" "b",  // family
        "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",      // flag, skin tone
        "e\xCC\x81 e\xCC\x81",                                                  // combining
        "a\r\nb",                                                               // CR LF is one
    };
    ClusterFader fader;
    for (const std::string& text : samples) {
        SCOPED_TRACE(text);
        StyledLine line;
        fader.Run(text, line, RedToBlue);
        EXPECT_EQ(line.text, text);
        EXPECT_EQ(line.encoding, TextEncoding::kUtf8);
        ASSERT_EQ(line.colors.size(), text.size());
        ASSERT_EQ(line.styles.size(), text.size());
        const std::vector<std::size_t> bounds = GraphemeClusterBoundaries(text);
        StyledLine letters;
        RedToBlue(std::string(bounds.size() - 1, 'a'), letters);
        for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
            for (std::size_t i = bounds[k]; i < bounds[k + 1]; ++i) {
                EXPECT_EQ(line.colors[i], letters.colors[k]) << "cluster " << k;
                EXPECT_EQ(line.styles[i], letters.styles[k]) << "cluster " << k;
            }
        }
        EXPECT_EQ(line.colors.front(), 0xFF0000u);  // exact ends
        EXPECT_EQ(line.colors.back(), 0x0000FFu);
    }
}

TEST(ClusterFader, StandInsKeepAsciiAndSpaces) {
    ClusterFader fader;
    std::string seen;
    StyledLine line;
    fader.Run("a \xC5\x99!\xF0\x9F\x98\x80", line, [&seen](std::string_view text, StyledLine& styled) {
        seen = text;
        styled = StyledLine::Blank(text);
    });
    EXPECT_EQ(seen, std::string("a ") + kClusterStandIn + "!" + kClusterStandIn);
    EXPECT_EQ(fader.cluster_ends(), (std::vector<std::size_t>{1, 2, 4, 5, 9}));
    EXPECT_TRUE(EachByteIsACluster("plain ASCII"));
    EXPECT_FALSE(EachByteIsACluster("a\r\nb"));
    EXPECT_FALSE(EachByteIsACluster("\xC5\x99"));
}

}  // namespace
}  // namespace lumivex
