#include <gtest/gtest.h>

#include "fade/writers/dialect.h"
#include "styled_lines.h"

namespace lumivex {
namespace {

using test::Line;
using test::Sample;

TEST(WriteMiniMessage, ColourTagsPerRunTheLinesStylesOpenedOnce) {
    const test::WriterCase cases[] = {
        {"plain", Sample(0), "<#FF0000>ab<#0000FF>1"},
        {"bold", Sample(kBold), "<b><#FF0000>ab<#0000FF>1"},
        {"italic", Sample(kItalic), "<i><#FF0000>ab<#0000FF>1"},
        {"underline", Sample(kUnderline), "<u><#FF0000>ab<#0000FF>1"},
        {"strike", Sample(kStrike), "<st><#FF0000>ab<#0000FF>1"},
        {"wavy: no lift", test::WavySample(), "<#FF0000>ab<#0000FF>1"},
        {"a style on part of the line closes in its run",
         Line("ab", {0xFF0000, 0xFF0000}, {kBold, 0}), "<#FF0000><b>a</b><#FF0000>b"},
        {"tags in the text are escaped", Line("<b>\\", {0x000000, 0x000000, 0x000000, 0x000000}),
         "<#000000>\\<b>\\\\"},
        {"no colour", Line("ab", {0, 0}, {kUncoloured, kUncoloured}), "ab"},
        {"empty", Line("", {}), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kMiniMessage), c.written) << c.what;
    }
}

TEST(WriteMinecraft, StyleCodesRepeatedAfterEveryColour) {
    const test::WriterCase cases[] = {
        {"plain", Sample(0), "&#FF0000ab&#0000FF1"},
        {"bold", Sample(kBold), "&#FF0000&lab&#0000FF&l1"},
        {"italic", Sample(kItalic), "&#FF0000&oab&#0000FF&o1"},
        {"underline", Sample(kUnderline), "&#FF0000&nab&#0000FF&n1"},
        {"strike", Sample(kStrike), "&#FF0000&mab&#0000FF&m1"},
        {"all four", Sample(kFontStyles), "&#FF0000&l&o&n&mab&#0000FF&l&o&n&m1"},
        {"wavy: no lift", test::WavySample(), "&#FF0000ab&#0000FF1"},
        {"a style ends: the colour again, without it",
         Line("ab", {0xFF0000, 0xFF0000}, {kBold, 0}), "&#FF0000&la&#FF0000b"},
        {"no colour: reset", Line("ab", {0, 0}, {kUncoloured, kUncoloured}), "&rab"},
        {"empty", Line("", {}), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kMinecraft), c.written) << c.what;
    }
}

TEST(WriteMinecraftSection, SectionSignBeforeEveryDigit) {
    // The section sign is byte A7 in Windows-1252; the digits in lower case, as the game
    // writes them.
    const std::string red = "\xA7x\xA7" "f\xA7" "f\xA7" "0\xA7" "0\xA7" "0\xA7" "0";
    const std::string blue = "\xA7x\xA7" "0\xA7" "0\xA7" "0\xA7" "0\xA7" "f\xA7" "f";
    const test::WriterCase cases[] = {
        {"plain", Sample(0), red + "ab" + blue + "1"},
        {"bold", Sample(kBold), red + "\xA7l" "ab" + blue + "\xA7l" "1"},
        {"italic", Sample(kItalic), red + "\xA7o" "ab" + blue + "\xA7o" "1"},
        {"underline", Sample(kUnderline), red + "\xA7n" "ab" + blue + "\xA7n" "1"},
        {"strike", Sample(kStrike), red + "\xA7m" "ab" + blue + "\xA7m" "1"},
        {"no colour: reset", Line("ab", {0, 0}, {kUncoloured, kUncoloured}), "\xA7r" "ab"},
        {"empty", Line("", {}), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kMinecraftSection), c.written) << c.what;
    }
}

TEST(WriteMinecraftSection, TheSectionSignInUtf8WhereTheLineIs) {
    StyledLine line = Line("\xC5\x99" "1", {0xFF0000, 0xFF0000, 0x0000FF}, {kBold, kBold, 0});
    line.encoding = TextEncoding::kUtf8;
    const std::string s = "\xC2\xA7";
    EXPECT_EQ(WriteLine(line, Dialect::kMinecraftSection),
              s + "x" + s + "f" + s + "f" + s + "0" + s + "0" + s + "0" + s + "0" + s + "l" +
                  "\xC5\x99" + s + "x" + s + "0" + s + "0" + s + "0" + s + "0" + s + "f" + s + "f1");
    line.styles.assign(3, kUncoloured);
    EXPECT_EQ(WriteLine(line, Dialect::kMinecraftSection), s + "r\xC5\x99" "1");
}

}  // namespace
}  // namespace lumivex
