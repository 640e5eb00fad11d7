#include "fade/writers/dialect.h"

#include <gtest/gtest.h>

#include <set>

#include "styled_lines.h"

namespace lumivex {
namespace {

TEST(DialectWriters, EveryDialectHasOneRowAndANameThatFindsIt) {
    const Dialect all[] = {Dialect::kChat,        Dialect::kHtml,      Dialect::kBbcode,
                           Dialect::kIrc,         Dialect::kIrcHex,    Dialect::kMiniMessage,
                           Dialect::kMinecraft,   Dialect::kMinecraftSection,
                           Dialect::kDiscord,     Dialect::kAnsi,      Dialect::kAnsi256};
    EXPECT_EQ(DialectWriters().size(), std::size(all));
    std::set<std::string_view> names;
    for (const Dialect dialect : all) {
        const DialectWriter& writer = WriterOf(dialect);
        EXPECT_EQ(writer.dialect, dialect);
        EXPECT_FALSE(writer.description.empty()) << writer.name;
        EXPECT_EQ(DialectNamed(writer.name), dialect) << writer.name;
        names.insert(writer.name);
    }
    EXPECT_EQ(names.size(), std::size(all));
    EXPECT_EQ(DialectNamed("markdown"), std::nullopt);
}

TEST(DialectWriters, TheNamesPeopleAskFor) {
    const char* names[] = {"chat",      "html",      "bbcode",            "irc",
                           "irc-hex",   "minimessage", "minecraft",       "minecraft-section",
                           "discord",   "ansi",      "ansi-256"};
    for (const char* name : names) EXPECT_TRUE(DialectNamed(name).has_value()) << name;
}

TEST(WriteLine, AppendsNothingButTheLine) {
    const StyledLine line = test::Sample(kBold);
    for (const DialectWriter& writer : DialectWriters()) {
        std::string out = "before";
        writer.write(line, out);
        EXPECT_EQ(out, "before" + WriteLine(line, writer.dialect)) << writer.name;
    }
}

// A UTF-8 line is written as its clusters' looks say, exactly as a line of one letter a
// cluster would be: the codes fall between clusters, never inside one.
TEST(DialectWriters, AUtf8ClusterIsWrittenAsOneLetterWouldBe) {
    const std::string family =
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::string accent = "e\xCC\x81";  // e and a combining acute
    StyledLine clusters = StyledLine::Blank(family + accent + "!");
    StyledLine letters = StyledLine::Blank("qz!");
    clusters.encoding = letters.encoding = TextEncoding::kUtf8;
    const Rgb colours[] = {0xFF0000, 0x00FF00, 0x0000FF};
    const CharacterStyle styles[] = {kBold, kBold | kUnderline, kItalic};
    const std::size_t ends[] = {family.size(), family.size() + accent.size(),
                                family.size() + accent.size() + 1};
    for (std::size_t i = 0, k = 0; i < clusters.size(); ++i) {
        if (i == ends[k]) ++k;
        clusters.colors[i] = colours[k];
        clusters.styles[i] = styles[k];
    }
    for (std::size_t k = 0; k < 3; ++k) {
        letters.colors[k] = colours[k];
        letters.styles[k] = styles[k];
    }
    for (const DialectWriter& writer : DialectWriters()) {
        if (writer.dialect == Dialect::kChat) continue;  // a byte a character, Windows-1252
        std::string expected = WriteLine(letters, writer.dialect);
        ASSERT_EQ(expected.find('q'), expected.rfind('q')) << writer.name;
        expected.replace(expected.find('q'), 1, family);
        expected.replace(expected.find('z'), 1, accent);
        EXPECT_EQ(WriteLine(clusters, writer.dialect), expected) << writer.name;
    }
}

}  // namespace
}  // namespace lumivex
