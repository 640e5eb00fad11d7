#include "fade_output.h"

#include <gtest/gtest.h>

#include "commands.h"
#include "fade/writers/dialect.h"
#include "markup_looks.h"

namespace lumivex::cli {
namespace {

Options FadeOptionsOf(const std::vector<std::string>& arguments) {
    const auto parsed = ParseArguments(arguments);
    EXPECT_TRUE(parsed.options) << parsed.error;
    return parsed.options.value_or(Options{});
}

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
        const Options options = FadeOptionsOf(arguments);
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

TEST(PrintedFade, ChatIsTodaysMarkupOtherFormatsTheirWriter) {
    const Options chat = FadeOptionsOf({"fade", "--style", "bold"});
    EXPECT_EQ(PrintedFade(chat, "hi", ColorDepth::k256, false).text, FadedLine(chat, "hi").markup);
    EXPECT_FALSE(PrintedFade(chat, "hi", ColorDepth::k256, false).looks);
    EXPECT_TRUE(PrintedFade(chat, "hi", ColorDepth::k256, true).looks);
    const Options bbcode = FadeOptionsOf({"fade", "--format", "bbcode", "--style", "bold"});
    EXPECT_EQ(PrintedFade(bbcode, "hi", ColorDepth::k256, false).text,
              WriteLine(StyledFadeLine(bbcode, "hi"), Dialect::kBbcode));
    const Options announce = FadeOptionsOf({"announce", "--format", "irc-hex"});
    EXPECT_EQ(PrintedFade(announce, "ab", ColorDepth::k256, false, true).text,
              "\x04" "008080a\x04" "00FFFFb");
}

TEST(PrintedFade, APerceptualBlendInChatIsItsStyledLine) {
    const Options options = FadeOptionsOf({"fade", "--blend", "oklab", "--colors", "FF0000,00FF00"});
    const PrintedLine printed = PrintedFade(options, "abc", ColorDepth::k256, false);
    EXPECT_EQ(printed.text, WriteLine(StyledFadeLine(options, "abc"), Dialect::kChat));
    EXPECT_NE(printed.text, FadedLine(FadeOptionsOf({"fade", "--colors", "FF0000,00FF00"}), "abc").markup);
    EXPECT_EQ(FadedLine(options, "abc").markup, printed.text);  // what send delivers
}

TEST(PrintedFade, WidensToTheBudgetAndSaysSo) {
    const std::string text(60, 'x');
    const Options fits = FadeOptionsOf({"fade", "--format", "minecraft", "--max-length", "256"});
    const PrintedLine printed = PrintedFade(fits, text, ColorDepth::k256, true);
    EXPECT_TRUE(printed.fits);
    EXPECT_LE(printed.text.size(), 256u);
    EXPECT_NE(printed.note.find("spans"), std::string::npos) << printed.note;
    // What --show and --html draw is the widened line that was written.
    EXPECT_EQ(WriteLine(*printed.looks, Dialect::kMinecraft), printed.text);
    const Options too_small = FadeOptionsOf({"fade", "--format", "minecraft", "--max-length", "50"});
    const PrintedLine refused = PrintedFade(too_small, text, ColorDepth::k256, false);
    EXPECT_FALSE(refused.fits);
    EXPECT_TRUE(refused.text.empty());
}

}  // namespace
}  // namespace lumivex::cli
