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

}  // namespace
}  // namespace lumivex
