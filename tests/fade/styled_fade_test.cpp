#include "fade/styled_fade.h"

#include <gtest/gtest.h>

#include "fade/announcement_fade.h"
#include "fade/fade_span.h"
#include "fade/four_color_fade.h"
#include "fade/writers/dialect.h"

namespace lumivex {
namespace {

std::string Text(std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

// The styled line written in chat markup is the fade's own markup, byte for byte: the
// two share one arithmetic and differ only in what they write.
TEST(StyledFourColors, WrittenInChatIsTheFadesOwnMarkup) {
    struct Case {
        ColorValue c1, c2, c3, c4;
        std::size_t length;
        bool wavy;
    };
    const Case cases[] = {
        {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0, false},
        {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 1, true},
        {0x3300FF, 0x0099FF, 0x33CC33, 0x3366FF, 7, true},
        {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 100, false},
        {0x123456, 0x654321, 0xABCDEF, 0xFEDCBA, 1000, true},
        {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 70000, false},
    };
    for (const Case& c : cases) {
        const std::string text = Text(c.length);
        EXPECT_EQ(WriteLine(StyledFourColors(c.c1, c.c2, c.c3, c.c4, text, c.wavy), Dialect::kChat),
                  FadeFourColors(c.c1, c.c2, c.c3, c.c4, text, c.wavy))
            << c.length << (c.wavy ? " wavy" : "");
    }
}

TEST(StyledPieces, WavyRaisesTheFirstAndLowersTheThirdOfEveryFour) {
    const ChannelTriple colours[] = {{0, 0, 0}, {255, 255, 255}};
    const std::size_t lengths[] = {6};
    const StyledLine line =
        StyledPieces("abcdef", lengths, colours, true, SpanArithmetic::kSingle, {});
    EXPECT_EQ(line.styles, (std::vector<CharacterStyle>{kRaised, 0, kLowered, 0, kRaised, 0}));
}

TEST(StyledPieces, PerceptualBlendRunsFromOneStepAwayToExactlyTheEnd) {
    // Colour 1 to 2 over 4 characters, then 2 to 3 over 3: character k of n is k / n of
    // the way, so each piece ends exactly on its colour.
    const ChannelTriple colours[] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
    const std::size_t lengths[] = {4, 3};
    for (const Blend blend : {Blend{BlendSpace::kOklab}, Blend{BlendSpace::kOklch}}) {
        const StyledLine line =
            StyledPieces("abcdefg", lengths, colours, false, SpanArithmetic::kSingle, blend);
        EXPECT_EQ(line.colors[0], BlendPerceptually(0xFF0000, 0x0000FF, 0.25, blend));
        EXPECT_EQ(line.colors[1], BlendPerceptually(0xFF0000, 0x0000FF, 0.5, blend));
        EXPECT_EQ(line.colors[3], 0x0000FFu);
        EXPECT_EQ(line.colors[4], BlendPerceptually(0x0000FF, 0x00FF00, 1.0 / 3, blend));
        EXPECT_EQ(line.colors[6], 0x00FF00u);
    }
}

TEST(StyledAnnouncement, RunsFromOneStepAboveBlackToCyanAsItsMarkupDoes) {
    const StyledLine line = StyledAnnouncement("abcd");
    // 255 / 4 = 63.75: 64, 127.5 -> 128 (half to even), 191.25 -> 191, 255.
    EXPECT_EQ(line.colors, (std::vector<Rgb>{0x004040, 0x008080, 0x00BFBF, 0x00FFFF}));
    const std::string markup = AnnouncementMarkup("abcd");
    EXPECT_EQ(std::string(kAnnouncementHeader) + WriteLine(line, Dialect::kChat), markup);
}

TEST(StyledAnnouncement, ExactEndsRunFromBlackItselfToCyan) {
    // 255 / 3 = 85 a step from black: 0, 85, 170, 255.
    EXPECT_EQ(StyledAnnouncement("abcd", FadeEnds::kExact).colors,
              (std::vector<Rgb>{0x000000, 0x005555, 0x00AAAA, 0x00FFFF}));
    EXPECT_EQ(StyledAnnouncement("a", FadeEnds::kExact).colors, (std::vector<Rgb>{0x000000}));
    EXPECT_TRUE(StyledAnnouncement("", FadeEnds::kExact).colors.empty());
}

// Exact ends: the first character on the first colour, the pieces over the rest, so the
// last is on the last colour; the wave is where it was.
TEST(StyledPieces, ExactEndsPutTheFirstCharacterOnTheFirstColour) {
    const ChannelTriple colours[] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
    for (const Blend blend : {Blend{}, Blend{BlendSpace::kOklab}}) {
        const std::size_t lengths[] = {2, 2};  // five characters: one, then two and two
        const StyledLine line = StyledPieces("abcde", lengths, colours, true,
                                             SpanArithmetic::kSingle, blend, FadeEnds::kExact);
        EXPECT_EQ(line.colors[0], 0xFF0000u);
        EXPECT_EQ(line.colors[2], 0x0000FFu);
        EXPECT_EQ(line.colors[4], 0x00FF00u);
        EXPECT_EQ(line.styles, (std::vector<CharacterStyle>{kRaised, 0, kLowered, 0, kRaised}));
    }
    const std::size_t whole[] = {4};
    const StyledLine classic = StyledPieces("abcd", whole, colours, false,
                                            SpanArithmetic::kSingle, Blend{});
    EXPECT_NE(classic.colors[0], 0xFF0000u);  // one step past it, as the chat client has it
    EXPECT_EQ(PieceCharacters(5, FadeEnds::kExact), 4u);
    EXPECT_EQ(PieceCharacters(0, FadeEnds::kExact), 0u);
    EXPECT_EQ(PieceCharacters(5, FadeEnds::kClassic), 5u);
}

TEST(RgbOf, ClampsAsTheFadesDo) {
    EXPECT_EQ(RgbOf({300, -4, 0x12}), 0xFF0012u);
    EXPECT_EQ(RgbOf(ChannelsOf(0x123456)), 0x563412u);  // a ColorValue keeps red low
}

}  // namespace
}  // namespace lumivex
