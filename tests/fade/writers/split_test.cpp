#include "fade/writers/split.h"

#include <gtest/gtest.h>

#include <regex>
#include <span>
#include <string>
#include <vector>

#include "fade/styled_fade.h"
#include "styled_lines.h"
#include "support/utf8_styled_lines.h"
#include "util/grapheme_clusters.h"

namespace lumivex {
namespace {

using test_support::kFamily;
using test_support::kMixedScripts;
using test_support::Utf8Fade;

// One colour for the whole line, so that a piece's length is its codes and its text.
StyledLine OneColour(const std::string& text, TextEncoding encoding = TextEncoding::kUtf8) {
    StyledLine line = StyledLine::Blank(text);
    line.encoding = encoding;
    line.colors.assign(text.size(), 0xFF0000);
    return line;
}

std::vector<std::string> PieceTexts(const StyledLine& line, const SplitLines& split) {
    std::vector<std::string> texts;
    for (const LinePiece& piece : split.pieces) texts.push_back(PieceOf(line, piece).text);
    return texts;
}

// Each piece is within the budget and is exactly what the dialect writes for it alone;
// between pieces only spaces are left out, and every piece begins and ends between
// clusters.
void ExpectCompletePieces(const StyledLine& line, Dialect dialect, const LengthBudget& budget,
                          const SplitLines& split) {
    const std::string name(WriterOf(dialect).name);
    ASSERT_TRUE(split.fits) << name;
    ASSERT_EQ(split.pieces.size(), split.written.size()) << name;
    const std::vector<std::size_t> bounds = GraphemeClusterBoundaries(line.text);
    const auto between_clusters = [&](std::size_t at) {
        return line.encoding == TextEncoding::kWindows1252 ||
               std::find(bounds.begin(), bounds.end(), at) != bounds.end();
    };
    std::size_t at = 0;
    for (std::size_t i = 0; i < split.pieces.size(); ++i) {
        const LinePiece piece = split.pieces[i];
        EXPECT_EQ(split.written[i], WriteLine(PieceOf(line, piece), dialect)) << name << " " << i;
        EXPECT_TRUE(Fits(split.written[i], line.encoding, dialect, budget)) << name << " " << i;
        EXPECT_LT(piece.begin, piece.end) << name << " " << i;
        EXPECT_TRUE(between_clusters(piece.begin) && between_clusters(piece.end)) << name << " " << i;
        for (; at < piece.begin; ++at) EXPECT_EQ(line.text[at], ' ') << name << " at " << at;
        at = piece.end;
    }
    for (; at < line.size(); ++at) EXPECT_EQ(line.text[at], ' ') << name << " at " << at;
}

TEST(SplitWithinBudget, ALineThatFitsIsOneLine) {
    const StyledLine line = Utf8Fade(kMixedScripts);
    const SplitLines split = SplitWithinBudget(line, Dialect::kHtml, {100000, 0});
    ASSERT_TRUE(split.fits);
    ASSERT_EQ(split.pieces.size(), 1u);
    EXPECT_EQ(split.pieces[0], (LinePiece{0, line.size()}));
    EXPECT_EQ(split.written[0], WriteLine(line, Dialect::kHtml));
}

TEST(SplitWithinBudget, EveryDialectsPiecesFitAndAreWrittenComplete) {
    StyledLine utf8 = Utf8Fade(kMixedScripts + " " + kMixedScripts);
    utf8.AddStyle(kBold | kUnderline);
    // The chat client's line: Windows-1252, with the wave's lifts.
    const std::string text1252 = "caf\xE9 na\xEFve r\xE9sum\xE9 \x80 5 and the quick brown fox jumps";
    const StyledLine chat = StyledFourColors(0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, text1252, true);
    for (const DialectWriter& writer : DialectWriters()) {
        const StyledLine& line = writer.dialect == Dialect::kChat ? chat : utf8;
        // A third of the whole line's length (besides what IRC adds to every line), a
        // third of its bytes: at least three lines.
        const std::string whole = WriteLine(line, writer.dialect);
        const std::size_t fixed =
            LengthUnitOf(writer.dialect) == LengthUnit::kIrcBytes ? IrcLineOverhead(IrcRelay{}) : 0;
        const std::size_t third =
            fixed + (ChatLength(whole, line.encoding, writer.dialect, IrcRelay{}) - fixed) / 3;
        const std::size_t bytes = CountUtf8Bytes(whole, line.encoding);
        for (const LengthBudget budget : {LengthBudget{third, 0}, LengthBudget{0, bytes / 3},
                                          LengthBudget{third, bytes / 4}}) {
            const SplitLines split = SplitWithinBudget(line, writer.dialect, budget);
            ExpectCompletePieces(line, writer.dialect, budget, split);
            EXPECT_GE(split.pieces.size(), 3u) << writer.name;
        }
    }
}

TEST(SplitWithinBudget, EachPieceOpensAndClosesItsOwnStyles) {
    StyledLine line = Utf8Fade("one two three four five six seven eight nine ten");
    line.AddStyle(kBold | kItalic);
    const SplitLines split = SplitWithinBudget(line, Dialect::kBbcode, {120, 0});
    ASSERT_TRUE(split.fits);
    ASSERT_GE(split.pieces.size(), 2u);
    for (const std::string& written : split.written) {
        EXPECT_EQ(written.rfind("[b][i]", 0), 0u) << written;
        EXPECT_EQ(written.substr(written.size() - 8), "[/i][/b]") << written;
    }
    const SplitLines discord = SplitWithinBudget(line, Dialect::kDiscord, {40, 0});
    ASSERT_GE(discord.pieces.size(), 2u);
    for (const std::string& written : discord.written) {
        EXPECT_EQ(written.rfind("```ansi\n", 0), 0u) << written;  // a code block each
        EXPECT_EQ(written.substr(written.size() - 4), "\n```") << written;
    }
}

// Reads back, byte by byte, the colours of the spans that the html writer wrote.
std::vector<Rgb> HtmlColours(const std::string& written) {
    static const std::regex span("<span style=\"color:#([0-9A-F]{6});[^\"]*\">([^<]*)</span>");
    std::vector<Rgb> colours;
    for (std::sregex_iterator it(written.begin(), written.end(), span), end; it != end; ++it) {
        const Rgb colour = static_cast<Rgb>(std::stoul((*it)[1].str(), nullptr, 16));
        colours.insert(colours.end(), (*it)[2].length(), colour);
    }
    return colours;
}

TEST(SplitWithinBudget, TheGradientRunsOnAcrossThePieces) {
    const StyledLine line = Utf8Fade(kMixedScripts);
    const SplitLines split = SplitWithinBudget(line, Dialect::kHtml, {400, 0});
    ASSERT_TRUE(split.fits);
    ASSERT_GE(split.pieces.size(), 3u);
    // The colours read back from the pieces, one after another, are the whole line's
    // with the spaces at the breaks left out.
    std::vector<Rgb> joined, expected;
    for (const std::string& written : split.written) {
        const std::vector<Rgb> colours = HtmlColours(written);
        joined.insert(joined.end(), colours.begin(), colours.end());
    }
    const std::vector<Rgb> whole = HtmlColours(WriteLine(line, Dialect::kHtml));
    ASSERT_EQ(whole.size(), line.size());
    for (const LinePiece& piece : split.pieces) {
        expected.insert(expected.end(), whole.begin() + static_cast<std::ptrdiff_t>(piece.begin),
                        whole.begin() + static_cast<std::ptrdiff_t>(piece.end));
    }
    EXPECT_EQ(joined, expected);
    // The pieces' last and first colours are neighbours in the fade, not a restart.
    for (std::size_t i = 1; i < split.pieces.size(); ++i) {
        EXPECT_NE(line.colors[split.pieces[i].begin], line.colors.front()) << i;
    }
}

// A line in one colour cut for Minecraft's & form, and the texts of its pieces.
struct MinecraftCase {
    const char* what;
    std::string text;
    std::size_t max_length;  // Minecraft's units: the colour code's 8 and the text's
    std::vector<std::string> pieces;
};

void ExpectMinecraftPieces(std::span<const MinecraftCase> cases) {
    for (const MinecraftCase& c : cases) {
        const StyledLine line = OneColour(c.text);
        const LengthBudget budget{c.max_length, 0};
        const SplitLines split = SplitWithinBudget(line, Dialect::kMinecraft, budget);
        ExpectCompletePieces(line, Dialect::kMinecraft, budget, split);
        EXPECT_EQ(PieceTexts(line, split), c.pieces) << c.what;
    }
}

TEST(SplitWithinBudget, BreaksBetweenWordsAndLeavesTheSpacesThereOut) {
    const MinecraftCase cases[] = {
        {"two words a line", "alpha beta gamma delta", 8 + 11, {"alpha beta", "gamma delta"}},
        {"a word a line", "alpha beta gamma", 8 + 6, {"alpha", "beta", "gamma"}},
        {"spaces between words", "alpha    beta", 8 + 6, {"alpha", "beta"}},
        {"spaces at the ends stay where there is no break", " alpha beta ", 8 + 12,
         {" alpha beta "}},
        {"a space at the start stays with its word", " alpha beta", 8 + 6, {" alpha", "beta"}},
        {"spaces at the end of a break are gone", "alpha beta  ", 8 + 10, {"alpha beta"}},
        {"emoji are words too",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80 \xF0\x9F\x98\x80 \xF0\x9F\x98\x80\xF0\x9F\x98\x80", 8 + 7,
         {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80 \xF0\x9F\x98\x80",
          "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}},
    };
    ExpectMinecraftPieces(cases);
}

TEST(SplitWithinBudget, AWordLongerThanALineBreaksBetweenClusters) {
    const std::string& family = kFamily;  // 8 units
    const std::string accent = "e\xCC\x81";  // 2 units
    const MinecraftCase cases[] = {
        {"ascii", "abcdefghij", 8 + 4, {"abcd", "efgh", "ij"}},
        {"families", family + family + family, 8 + 16, {family + family, family}},
        {"never half a family", family + family, 8 + 12, {family, family}},
        {"decomposed accents", accent + accent + accent, 8 + 5, {accent + accent, accent}},
        {"chinese", "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 8 + 2,
         {"\xE4\xB8\xAD\xE6\x96\x87", "\xE5\xAD\x97"}},
        {"a long word among short ones", "ab abcdefgh cd", 8 + 5, {"ab", "abcde", "fgh", "cd"}},
    };
    ExpectMinecraftPieces(cases);
}

TEST(SplitWithinBudget, AClusterThatDoesNotFitALineIsNeverSplit) {
    const std::string& family = kFamily;
    const StyledLine line = OneColour("ab " + family);
    const SplitLines split = SplitWithinBudget(line, Dialect::kMinecraft, {8 + 7, 0});
    EXPECT_FALSE(split.fits);
    EXPECT_TRUE(split.pieces.empty());
    EXPECT_TRUE(split.written.empty());
    EXPECT_EQ(split.unfit, (LinePiece{3, 3 + family.size()}));  // the whole family
    EXPECT_EQ(split.unfit_measure.length, 8u + 8);
    // An empty line whose codes alone are too long: Discord's block takes 12.
    const SplitLines empty = SplitWithinBudget(OneColour(""), Dialect::kDiscord, {10, 0});
    EXPECT_FALSE(empty.fits);
    EXPECT_EQ(empty.unfit_measure.length, empty.whole.length);
    EXPECT_GT(empty.whole.length, 10u);
}

TEST(SplitWithinBudget, IrcPiecesFitTheRelayedLine) {
    // Each piece, relayed with the longest prefix and channel, is at most 512 bytes.
    std::string text;
    for (int i = 0; i < 40; ++i) text += kMixedScripts + " ";
    const StyledLine line = Utf8Fade(text);
    const LengthBudget budget{kIrcLineLimit, 0};
    for (const Dialect dialect : {Dialect::kIrc, Dialect::kIrcHex}) {
        const SplitLines split = SplitWithinBudget(line, dialect, budget);
        ExpectCompletePieces(line, dialect, budget, split);
        for (const std::string& written : split.written) {
            EXPECT_LE(written.size() + IrcLineOverhead(IrcRelay{}), kIrcLineLimit);
        }
        // Full lines: a piece and the next word would not have fitted.
        for (std::size_t i = 0; i + 1 < split.pieces.size(); ++i) {
            std::size_t next_word_end = split.pieces[i + 1].begin;
            while (next_word_end < line.size() && line.text[next_word_end] != ' ') ++next_word_end;
            const std::string longer = WriteLine(
                PieceOf(line, {split.pieces[i].begin, next_word_end}), dialect);
            EXPECT_FALSE(Fits(longer, line.encoding, dialect, budget)) << i;
        }
    }
}

}  // namespace
}  // namespace lumivex
