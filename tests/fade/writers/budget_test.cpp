#include "fade/writers/budget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fade/styled_fade.h"
#include "styled_lines.h"
#include "support/utf8_styled_lines.h"
#include "util/grapheme_clusters.h"

namespace lumivex {
namespace {

// A forty-character fade from red to blue: forty colours.
StyledLine Fade(std::size_t length) {
    std::string text(length, 'x');
    return StyledFourColors(0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, text, false);
}

std::size_t ColourChanges(const StyledLine& line) {
    std::size_t changes = 0;
    for (std::size_t i = 1; i < line.size(); ++i) changes += line.colors[i] != line.colors[i - 1];
    return changes;
}

TEST(MeasureLine, CountsWhatTheBudgetLimits) {
    const LengthBudget characters{3, 0}, bytes{0, 2};
    const auto windows1252 = TextEncoding::kWindows1252;
    // The chat client's characters, and the section sign's two bytes in UTF-8.
    EXPECT_EQ(MeasureLine("a\xA7x", windows1252, Dialect::kChat, characters).length, 3u);
    EXPECT_EQ(MeasureLine("a\xA7x", windows1252, Dialect::kChat, {0, 1}).bytes, 4u);
    EXPECT_EQ(MeasureLine("\x80", windows1252, Dialect::kChat, {0, 1}).bytes, 3u);  // the euro sign
    EXPECT_TRUE(Fits("abc", windows1252, Dialect::kChat, {}));
    EXPECT_TRUE(Fits("abc", windows1252, Dialect::kChat, characters));
    EXPECT_FALSE(Fits("abc", windows1252, Dialect::kChat, {2, 0}));
    EXPECT_FALSE(Fits("a\xA7", windows1252, Dialect::kChat, bytes));
    EXPECT_TRUE(Fits("a\xA7", windows1252, Dialect::kChat, {0, 3}));
    // In UTF-8 an emoji is two of Minecraft's units, one of Discord's, four bytes.
    const std::string emoji = "\xF0\x9F\x98\x80";
    EXPECT_TRUE(Fits(emoji, TextEncoding::kUtf8, Dialect::kMinecraft, {2, 0}));
    EXPECT_FALSE(Fits(emoji, TextEncoding::kUtf8, Dialect::kMinecraft, {1, 0}));
    EXPECT_TRUE(Fits(emoji, TextEncoding::kUtf8, Dialect::kDiscord, {1, 0}));
    EXPECT_FALSE(Fits(emoji, TextEncoding::kUtf8, Dialect::kDiscord, {0, 3}));
    // IRC's length is the relayed line's.
    const LengthBudget irc{kIrcLineLimit, 0, IrcRelay{10, 5}};
    EXPECT_EQ(MeasureLine(emoji, TextEncoding::kUtf8, Dialect::kIrc, irc).length,
              IrcLineOverhead(irc.irc) + 4);
}

TEST(WidenSpans, FewerColoursThatStillRunFromTheFirstToTheLast) {
    const StyledLine line = Fade(40);
    for (const std::size_t spans : {1u, 2u, 3u, 7u, 39u, 40u}) {
        const StyledLine widened = WidenSpans(line, spans);
        EXPECT_EQ(widened.text, line.text);
        EXPECT_EQ(widened.colors.front(), line.colors.front()) << spans;
        if (spans > 1) {
            EXPECT_EQ(widened.colors.back(), line.colors.back()) << spans;
        }
        EXPECT_LE(ColourChanges(widened), spans - 1) << spans;
        const std::set<Rgb> used(widened.colors.begin(), widened.colors.end());
        for (const Rgb colour : used) {
            EXPECT_NE(std::find(line.colors.begin(), line.colors.end(), colour), line.colors.end());
        }
    }
    EXPECT_EQ(WidenSpans(line, 40), line);
}

TEST(WriteWithinBudget, WidensOnlyWhenTheLineIsTooLong) {
    struct Case {
        Dialect dialect;
        LengthBudget budget;
        bool widened;
    };
    const Case cases[] = {
        {Dialect::kMinecraft, {}, false},                     // no budget
        {Dialect::kMinecraft, {1000, 0}, false},              // 40 * 9 = 360 fits in 1000
        {Dialect::kMinecraft, {256, 0}, true},                // Minecraft's chat
        {Dialect::kMinecraftSection, {0, 256}, true},         // every section sign is 2 bytes
        {Dialect::kIrcHex, {0, 100}, true},
        {Dialect::kDiscord, {60, 0}, true},
        {Dialect::kIrcHex, {300, 0}, true},  // 148 of the 300 are the relay's
        {Dialect::kIrcHex, {kIrcLineLimit, 0}, false},  // 148 + 40 * 8 = 468
    };
    const StyledLine line = Fade(40);
    for (const Case& c : cases) {
        const FittedLine fitted = WriteWithinBudget(line, c.dialect, c.budget);
        ASSERT_TRUE(fitted.fits) << WriterOf(c.dialect).name;
        EXPECT_EQ(fitted.widened, c.widened) << WriterOf(c.dialect).name;
        EXPECT_TRUE(Fits(fitted.written, line.encoding, c.dialect, c.budget)) << WriterOf(c.dialect).name;
        if (c.widened) {
            EXPECT_EQ(fitted.written, WriteLine(WidenSpans(line, fitted.spans), c.dialect));
            // As many spans as fit: one more would not.
            EXPECT_FALSE(Fits(WriteLine(WidenSpans(line, fitted.spans + 1), c.dialect), line.encoding,
                             c.dialect, c.budget))
                << WriterOf(c.dialect).name;
        }
    }
}

TEST(WriteWithinBudget, NotEvenOneColourFits) {
    const StyledLine line = Fade(40);
    // One Minecraft colour code (8) and 40 characters need 48.
    EXPECT_TRUE(WriteWithinBudget(line, Dialect::kMinecraft, {48, 0}).fits);
    const FittedLine fitted = WriteWithinBudget(line, Dialect::kMinecraft, {47, 0});
    EXPECT_FALSE(fitted.fits);
    EXPECT_TRUE(fitted.written.empty());
    // The chat keeps one tag per character, so widening cannot shorten it.
    EXPECT_FALSE(WriteWithinBudget(line, Dialect::kChat, {100, 0}).fits);
}

TEST(WidenSpans, AClusterKeepsOneColour) {
    // Families, flags, accents and CJK: each cluster keeps one colour when spans widen.
    const StyledLine line = test_support::Utf8Fade(
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 e\xCC\x81"
        "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xE4\xB8\xAD\xE6\x96\x87!");
    const std::vector<std::size_t> bounds = GraphemeClusterBoundaries(line.text);
    const std::size_t clusters = bounds.size() - 1;
    ASSERT_EQ(clusters, 7u);
    for (std::size_t spans = 1; spans <= clusters; ++spans) {
        const StyledLine widened = WidenSpans(line, spans);
        std::set<Rgb> used;
        for (std::size_t k = 0; k < clusters; ++k) {
            for (std::size_t i = bounds[k]; i < bounds[k + 1]; ++i) {
                EXPECT_EQ(widened.colors[i], widened.colors[bounds[k]]) << spans << " at " << i;
            }
            used.insert(widened.colors[bounds[k]]);
        }
        EXPECT_EQ(used.size(), spans);
        EXPECT_EQ(widened.colors.front(), line.colors.front());
        EXPECT_EQ(widened.colors.back(), spans > 1 ? line.colors.back() : line.colors.front());
    }
}

TEST(WriteWithinBudget, SaysWhatTheLineNeedsInTheChatsUnit) {
    // Twenty emoji in Minecraft's & form: a colour code (8 units) and an emoji (2) each in
    // its own colour, 8 + 40 in one colour.
    std::string text;
    for (int i = 0; i < 20; ++i) text += "\xF0\x9F\x98\x80";
    const StyledLine line = test_support::Utf8Fade(text);
    const std::string whole = WriteLine(line, Dialect::kMinecraft);
    const std::size_t whole_units = CountUtf16CodeUnits(whole, TextEncoding::kUtf8);
    EXPECT_EQ(whole_units, 20u * (8 + 2));
    const FittedLine widened = WriteWithinBudget(line, Dialect::kMinecraft, {100, 0});
    ASSERT_TRUE(widened.fits);
    EXPECT_TRUE(widened.widened);
    EXPECT_EQ(widened.characters, 20u);
    EXPECT_EQ(widened.whole.length, whole_units);
    EXPECT_EQ(widened.as_written.length, CountUtf16CodeUnits(widened.written, TextEncoding::kUtf8));
    EXPECT_LE(widened.as_written.length, 100u);
    EXPECT_EQ(widened.spans, (100u - 40) / 8);  // each span's colour code costs 8
    // Only one colour fits: it says what that needs.
    const FittedLine one = WriteWithinBudget(line, Dialect::kMinecraft, {48, 0});
    ASSERT_TRUE(one.fits);
    EXPECT_EQ(one.spans, 1u);
    EXPECT_EQ(one.one_colour.length, 48u);
    const FittedLine none = WriteWithinBudget(line, Dialect::kMinecraft, {47, 0});
    EXPECT_FALSE(none.fits);
    EXPECT_EQ(none.one_colour.length, 48u);
    EXPECT_EQ(none.whole.length, whole_units);
}

}  // namespace
}  // namespace lumivex
