#include <gtest/gtest.h>

#include "fade/writers/dialect.h"
#include "styled_lines.h"

namespace lumivex {
namespace {

using test::Line;
using test::Sample;

TEST(WriteAnsi, EachRunFromAResetIn24BitColour) {
    const test::WriterCase cases[] = {
        {"plain", Sample(0), "\x1b[0;38;2;255;0;0mab\x1b[0;38;2;0;0;255m1\x1b[0m"},
        {"bold", Sample(kBold), "\x1b[0;1;38;2;255;0;0mab\x1b[0;1;38;2;0;0;255m1\x1b[0m"},
        {"italic", Sample(kItalic), "\x1b[0;3;38;2;255;0;0mab\x1b[0;3;38;2;0;0;255m1\x1b[0m"},
        {"underline", Sample(kUnderline), "\x1b[0;4;38;2;255;0;0mab\x1b[0;4;38;2;0;0;255m1\x1b[0m"},
        {"strike", Sample(kStrike), "\x1b[0;9;38;2;255;0;0mab\x1b[0;9;38;2;0;0;255m1\x1b[0m"},
        {"wavy: no lift", test::WavySample(), "\x1b[0;38;2;255;0;0mab\x1b[0;38;2;0;0;255m1\x1b[0m"},
        {"the text cannot drive the terminal", Line("a\x1b" "b", {0, 0, 0}, {kUncoloured, kUncoloured, kUncoloured}),
         "\x1b[0ma?b\x1b[0m"},
        {"empty", Line("", {}), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kAnsi), c.written) << c.what;
    }
}

TEST(WriteAnsi256, TheNearestXtermColourAndRunsThatShareIt) {
    const test::WriterCase cases[] = {
        {"plain", Sample(0), "\x1b[0;38;5;196mab\x1b[0;38;5;21m1\x1b[0m"},
        {"bold", Sample(kBold), "\x1b[0;1;38;5;196mab\x1b[0;1;38;5;21m1\x1b[0m"},
        {"two reds on one entry merge", Line("ab", {0xFF0000, 0xFE0000}),
         "\x1b[0;38;5;196mab\x1b[0m"},
        {"grey ramp", Line("g", {0x808080}), "\x1b[0;38;5;244mg\x1b[0m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kAnsi256), c.written) << c.what;
    }
}

// Red is nearest to Discord's 31 (DC322F), blue to 34 (268BD2).
TEST(WriteDiscord, AnAnsiCodeBlockNamingOnlyWhatChanges) {
    const test::WriterCase cases[] = {
        {"plain", Sample(0), "```ansi\n\x1b[31mab\x1b[34m1\n```"},
        {"bold", Sample(kBold), "```ansi\n\x1b[1;31mab\x1b[34m1\n```"},
        {"italic: not shown", Sample(kItalic), "```ansi\n\x1b[31mab\x1b[34m1\n```"},
        {"underline", Sample(kUnderline), "```ansi\n\x1b[4;31mab\x1b[34m1\n```"},
        {"strike: not shown", Sample(kStrike), "```ansi\n\x1b[31mab\x1b[34m1\n```"},
        {"a style ends: reset, then the colour again",
         Line("ab", {0xFF0000, 0xFF0000}, {kBold, 0}), "```ansi\n\x1b[1;31ma\x1b[0;31mb\n```"},
        {"colours on one of the eight merge", Line("abc", {0xFF0000, 0xEE1111, 0xDC322F}),
         "```ansi\n\x1b[31mabc\n```"},
        {"empty", Line("", {}), "```ansi\n\n```"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kDiscord), c.written) << c.what;
    }
}

}  // namespace
}  // namespace lumivex
