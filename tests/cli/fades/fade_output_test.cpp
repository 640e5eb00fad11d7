#include "fades/fade_output.h"

#include <gtest/gtest.h>

#include "command_line.h"
#include "fade_options_of.h"
#include "fade/four_color_fade.h"
#include "fade/library/fixed_count_fades.h"
#include "fade/library/many_color_fade.h"
#include "fade/library/palette_fades.h"
#include "fade/library/preset_fades.h"
#include "fade/library/two_tone_fades.h"
#include "fade/writers/dialect.h"
#include "fades/markup_looks.h"
#include "util/grapheme_clusters.h"

namespace lumivex::cli {
namespace {

// The styled line of every fade looks, character for character, like its chat markup as
// the room draws it: the same colour, weight, slant, lines and lift. The markup is read
// back only here, to check; the writers never read it.
TEST(StyledFadeLine, LooksLikeTheFadesChatMarkup) {
    std::vector<std::vector<std::string>> fades = {
        {"fade"},
        {"fade", "--wavy", "--style", "bold"},
        {"fade", "--colors", "FF0000,0000FF", "--style", "italic"},
        {"fade", "--colors", "FF0000,00FF00,0000FF,FFFFFF,000000,808080,123456", "--wavy"},
        {"fade", "--palette", "green"},
        {"fade", "--wavy-text", "--style", "underline"},
    };
    for (int row = 1; row <= 63; ++row) fades.push_back({"fade", "--preset", std::to_string(row)});
    for (int row = 1; row <= 7; ++row) fades.push_back({"fade", "--two-tone", std::to_string(row)});
    const std::string text = "Hello, faded room 123";
    for (const auto& arguments : fades) {
        const FadeCommandOptions options = FadeCommandOptionsOf(arguments);
        const StyledLine styled = StyledFadeLine(options, text);
        std::string shown;  // the characters as the markup's looks give them
        std::size_t i = 0;
        for (const LookRun& run : ReadMarkupLooks(FadedLine(options, text).markup)) {
            for (const char c : run.text) {
                ASSERT_LT(i, styled.size()) << arguments.back();
                const MarkupLook& look = run.look;
                const CharacterStyle s = styled.styles[i];
                EXPECT_EQ(c, styled.text[i]);
                if (look.color.empty()) {
                    EXPECT_TRUE(s & kUncoloured) << arguments.back() << " at " << i;
                } else {
                    EXPECT_EQ(std::stoul(look.color, nullptr, 16), styled.colors[i])
                        << arguments.back() << " at " << i;
                }
                EXPECT_EQ(look.bold, (s & kBold) != 0) << arguments.back() << " at " << i;
                EXPECT_EQ(look.italic, (s & kItalic) != 0) << arguments.back() << " at " << i;
                EXPECT_EQ(look.underline, (s & kUnderline) != 0) << arguments.back() << " at " << i;
                EXPECT_EQ(look.strike, (s & kStrike) != 0) << arguments.back() << " at " << i;
                EXPECT_EQ(look.raise, (s & kRaised) ? 1 : (s & kLowered) ? -1 : 0)
                    << arguments.back() << " at " << i;
                ++i;
            }
        }
        EXPECT_EQ(i, text.size()) << arguments.back();
    }
}

// Every fade the command offers, on UTF-8 text: each user-perceived character in one look
// (all of its bytes alike), and the looks those of as many plain letters.
TEST(StyledFadeLine, EveryFadeColoursUtf8ByCluster) {
    std::vector<std::vector<std::string>> fades = {
        {"fade"},
        {"fade", "--wavy", "--style", "bold"},
        {"fade", "--colors", "FF0000,0000FF", "--blend", "oklch", "--style", "strike"},
        {"fade", "--colors", "FF0000,00FF00,0000FF", "--ends", "classic"},
        {"fade", "--palette", "green"},
        {"fade", "--wavy-text", "--style", "underline"},
        {"fade", "--preset", "36"},
        {"fade", "--preset", "57", "--ends", "classic"},
        {"fade", "--two-tone", "6"},
    };
    const std::string text =
        "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"
        "\xE2\x80\x8D\xF0\x9F\x91\xA7 \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 e\xCC\x81 \xE4\xB8\x96";
    const std::vector<std::size_t> bounds = GraphemeClusterBoundaries(text);
    std::string letters;  // a letter for each cluster, spaces where the text has them
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) letters += text[bounds[k]] == ' ' ? ' ' : 'a';
    for (const auto& arguments : fades) {
        SCOPED_TRACE(arguments.back());
        const FadeCommandOptions options = FadeCommandOptionsOf(arguments);
        const StyledLine styled = StyledFadeLine(options, text, TextEncoding::kUtf8);
        const StyledLine plain = StyledFadeLine(options, letters, TextEncoding::kUtf8);
        EXPECT_EQ(styled.text, text);
        EXPECT_EQ(styled.encoding, TextEncoding::kUtf8);
        ASSERT_EQ(styled.colors.size(), text.size());
        for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
            for (std::size_t i = bounds[k]; i < bounds[k + 1]; ++i) {
                EXPECT_EQ(styled.colors[i], plain.colors[k]) << "cluster " << k;
                EXPECT_EQ(styled.styles[i], plain.styles[k]) << "cluster " << k;
            }
        }
    }
    // The announcement too.
    StyledLine announced;
    StyledAnnouncementLine(FadeCommandOptionsOf({"announce", "--format", "html"}),
                           "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7!", announced, TextEncoding::kUtf8);
    EXPECT_EQ(announced.colors,
              (std::vector<Rgb>{0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
                                0x000000, 0x000000, 0x00FFFF}));
}

TEST(PrintedFade, ChatIsTodaysMarkupOtherFormatsTheirWriter) {
    const FadeCommandOptions chat = FadeCommandOptionsOf({"fade", "--style", "bold"});
    EXPECT_EQ(PrintedFade(chat, "hi", ColorDepth::k256, false).text, FadedLine(chat, "hi").markup);
    EXPECT_FALSE(PrintedFade(chat, "hi", ColorDepth::k256, false).looks);
    EXPECT_TRUE(PrintedFade(chat, "hi", ColorDepth::k256, true).looks);
    const FadeCommandOptions bbcode =
        FadeCommandOptionsOf({"fade", "--format", "bbcode", "--style", "bold"});
    EXPECT_EQ(PrintedFade(bbcode, "hi", ColorDepth::k256, false).text,
              WriteLine(StyledFadeLine(bbcode, "hi", TextEncoding::kUtf8), Dialect::kBbcode));
    // Outside chat the ends are exact unless --ends classic keeps the chat client's rule.
    const FadeCommandOptions announce = FadeCommandOptionsOf({"announce", "--format", "irc-hex"});
    EXPECT_EQ(PrintedFade(announce, "ab", ColorDepth::k256, false, true).text,
              "\x04" "000000a\x04" "00FFFFb");
    const FadeCommandOptions classic =
        FadeCommandOptionsOf({"announce", "--format", "irc-hex", "--ends", "classic"});
    EXPECT_EQ(PrintedFade(classic, "ab", ColorDepth::k256, false, true).text,
              "\x04" "008080a\x04" "00FFFFb");
}

TEST(PrintedFade, APerceptualBlendInChatIsItsStyledLine) {
    const FadeCommandOptions options =
        FadeCommandOptionsOf({"fade", "--blend", "oklab", "--colors", "FF0000,00FF00"});
    const PrintedLine printed = PrintedFade(options, "abc", ColorDepth::k256, false);
    EXPECT_EQ(printed.text, WriteLine(StyledFadeLine(options, "abc"), Dialect::kChat));
    EXPECT_NE(printed.text,
              FadedLine(FadeCommandOptionsOf({"fade", "--colors", "FF0000,00FF00"}), "abc").markup);
    EXPECT_EQ(FadedLine(options, "abc").markup, printed.text);  // what send delivers
}

TEST(PrintedFade, WidensToTheBudgetAndSaysSo) {
    const std::string text(60, 'x');
    const FadeCommandOptions fits =
        FadeCommandOptionsOf({"fade", "--format", "minecraft", "--max-length", "256"});
    const PrintedLine printed = PrintedFade(fits, text, ColorDepth::k256, true);
    EXPECT_TRUE(printed.fits);
    EXPECT_LE(printed.text.size(), 256u);
    EXPECT_NE(printed.note.find("spans"), std::string::npos) << printed.note;
    // What --show and --html draw is the widened line that was written.
    EXPECT_EQ(WriteLine(*printed.looks, Dialect::kMinecraft), printed.text);
    const FadeCommandOptions too_small =
        FadeCommandOptionsOf({"fade", "--format", "minecraft", "--max-length", "50"});
    const PrintedLine refused = PrintedFade(too_small, text, ColorDepth::k256, false);
    EXPECT_FALSE(refused.fits);
    EXPECT_TRUE(refused.text.empty());
}

TEST(FadedLine, StyleTagsAroundTheFourColourFade) {
    FadeCommandOptions options;
    options.colors = {0, 255, 65280, 16711680};
    options.style = Style::kBold;
    EXPECT_EQ(FadedLine(options, "hi").markup,
              "<b>" + FadeFourColors(0, 255, 65280, 16711680, "hi", false) + "</b>");
    options.style = Style::kNormal;
    options.wavy = true;
    EXPECT_EQ(FadedLine(options, "").markup, "");
    EXPECT_EQ(FadedLine(options, "a").markup, "<Font Color=#FF0000><sup>a");
}

TEST(FadedLine, EachColourCountUsesItsOwnFade) {
    const std::string text = "the quick brown fox";
    const ColorValue c[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x123456,
                            0x654321, 0x00FFFF, 0xFF00FF, 0x808080, 0x010203, 0x0A0B0C};
    struct Case {
        std::vector<std::string> colors;
        std::string expected;
    };
    const Case cases[] = {
        {{"FF0000"}, FadeManyColors(1, std::vector<ColorValue>{c[0]}, text, false)},
        {{"FF0000", "00FF00"}, FadeTwoColors(c[0], c[1], text, false)},
        {{"FF0000", "00FF00", "0000FF"}, FadeThreeColors(c[0], c[1], c[2], text, false)},
        {{"FF0000", "00FF00", "0000FF", "FFFFFF", "563412"},
         FadeFiveColors(c[0], c[1], c[2], c[3], c[4], text, false)},
        {{"FF0000", "00FF00", "0000FF", "FFFFFF", "563412", "214365"},
         FadeManyColors(6, std::vector<ColorValue>{c[0], c[1], c[2], c[3], c[4], c[5]}, text,
                        false)},
        {{"FF0000", "00FF00", "0000FF", "FFFFFF", "563412", "214365", "FFFF00", "FF00FF",
          "808080", "030201"},
         FadeTenColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], text, false)},
    };
    for (const auto& k : cases) {
        std::string list;
        for (const auto& colour : k.colors) list += (list.empty() ? "" : ",") + colour;
        const auto line = FadedLine(FadeCommandOptionsOf({"fade", "--colors", list}), text);
        EXPECT_EQ(line.markup, k.expected) << list;
        EXPECT_EQ(line.delivery, LineDelivery::kChatLine);
    }
}

TEST(FadedLine, FixedFadesAndTheirDeliveries) {
    const std::string text = "abcdef";
    struct Case {
        std::vector<std::string> arguments;
        DeliverableLine expected;
    };
    const Case cases[] = {
        {{"fade", "--preset", "36"}, *BuildPresetFade(36, text)},
        {{"fade", "--preset", "1"}, *BuildPresetFade(1, text)},
        {{"fade", "--two-tone", "6"}, *BuildTwoToneFade(6, text)},
        {{"fade", "--palette", "grey"},
         {BuildPaletteFade(Palette::kGrey, text), LineDelivery::kChatLine}},
        {{"fade", "--wavy-text"}, {BuildWavyText(text), LineDelivery::kNone}},
    };
    for (const auto& c : cases) {
        const auto line = FadedLine(FadeCommandOptionsOf(c.arguments), text);
        EXPECT_EQ(line.markup, c.expected.markup) << c.arguments[1];
        EXPECT_EQ(line.delivery, c.expected.delivery) << c.arguments[1];
    }
    EXPECT_EQ(FadedLine(FadeCommandOptionsOf({"fade", "--preset", "3", "--style", "italic"}), "ab")
                  .markup,
              "<i>" + BuildPresetFade(3, "ab")->markup + "</i>");
}

}  // namespace
}  // namespace lumivex::cli
