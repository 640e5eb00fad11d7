#include "fade/writers/budget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fade/styled_fade.h"
#include "styled_lines.h"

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

TEST(WrittenLength, CharactersAndUtf8Bytes) {
    EXPECT_EQ(WrittenCharacters("a\xA7x"), 3u);
    EXPECT_EQ(WrittenBytes("a\xA7x"), 4u);   // the section sign is two bytes in UTF-8
    EXPECT_EQ(WrittenBytes("\x80"), 3u);     // the euro sign three
    EXPECT_TRUE(Fits("abc", {}));
    EXPECT_TRUE(Fits("abc", {3, 0}));
    EXPECT_FALSE(Fits("abc", {2, 0}));
    EXPECT_FALSE(Fits("a\xA7", {0, 2}));
    EXPECT_TRUE(Fits("a\xA7", {0, 3}));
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
    };
    const StyledLine line = Fade(40);
    for (const Case& c : cases) {
        const FittedLine fitted = WriteWithinBudget(line, c.dialect, c.budget);
        ASSERT_TRUE(fitted.fits) << WriterOf(c.dialect).name;
        EXPECT_EQ(fitted.widened, c.widened) << WriterOf(c.dialect).name;
        EXPECT_TRUE(Fits(fitted.written, c.budget)) << WriterOf(c.dialect).name;
        if (c.widened) {
            EXPECT_EQ(fitted.written, WriteLine(WidenSpans(line, fitted.spans), c.dialect));
            // As many spans as fit: one more would not.
            EXPECT_FALSE(Fits(WriteLine(WidenSpans(line, fitted.spans + 1), c.dialect), c.budget))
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

}  // namespace
}  // namespace lumivex
