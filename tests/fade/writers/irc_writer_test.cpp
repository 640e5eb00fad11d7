#include <gtest/gtest.h>

#include "fade/writers/dialect.h"
#include "styled_lines.h"

namespace lumivex {
namespace {

using test::Line;
using test::Sample;

// Red is IRC colour 4 (52 is the same red; the lower number wins), pure blue is 60.
TEST(WriteIrc, TwoDigitColoursAndStyleToggles) {
    const test::WriterCase cases[] = {
        {"plain: the digit after colour 60 stays text", Sample(0), "\x03" "04ab\x03" "601"},
        {"bold toggles once", Sample(kBold), "\x03" "04\x02" "ab\x03" "601"},
        {"italic", Sample(kItalic), "\x03" "04\x1D" "ab\x03" "601"},
        {"underline", Sample(kUnderline), "\x03" "04\x1F" "ab\x03" "601"},
        {"strike", Sample(kStrike), "\x03" "04\x1E" "ab\x03" "601"},
        {"wavy: no lift on IRC", test::WavySample(), "\x03" "04ab\x03" "601"},
        {"a style ends: toggled off", Line("ab", {0xFF0000, 0xFF0000}, {kBold, 0}),
         "\x03" "04\x02" "a\x02" "b"},
        {"a text starting with a digit keeps it", Line("5", {0xFFFFFF}), "\x03" "005"},
        {"no colour", Line("ab", {0, 0}, {kUncoloured, kUncoloured}), "ab"},
        {"back to no colour resets everything", Line("ab", {0xFF0000, 0}, {kBold, kBold | kUncoloured}),
         "\x03" "04\x02" "a\x0F\x02" "b"},
        {"control bytes in the text cannot switch styles", Line("a\x03" "b", {0, 0, 0}),
         "\x03" "01a?b"},
        {"empty", Line("", {}), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kIrc), c.written) << c.what;
    }
}

TEST(WriteIrc, ACommaAfterAColourIsNotReadAsABackground) {
    const test::WriterCase cases[] = {
        {"comma then digit: two bolds between", Line(",5", {0xFF0000, 0xFF0000}),
         "\x03" "04\x02\x02,5"},
        {"comma then letter: nothing needed", Line(",a", {0xFF0000, 0xFF0000}), "\x03" "04,a"},
        {"a style toggle already stands between", Line(",5", {0xFF0000, 0xFF0000}, {kBold, kBold}),
         "\x03" "04\x02,5"},
        {"a comma alone in its run: the next code follows it", Line(",5", {0xFF0000, 0x0000FF}),
         "\x03" "04,\x03" "605"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kIrc), c.written) << c.what;
    }
}

TEST(WriteIrc, ColoursThatFallOnOneNumberShareOneCode) {
    // Three reds that are all nearest to colour 4, then a green nearest to 9 (00FC00).
    const StyledLine line = Line("abcd", {0xFF0000, 0xFE0101, 0xFA0000, 0x00FB00});
    EXPECT_EQ(WriteLine(line, Dialect::kIrc), "\x03" "04abc\x03" "09d");
}

TEST(WriteIrcHex, SixHexDigitsPerRun) {
    const test::WriterCase cases[] = {
        {"plain", Sample(0), "\x04" "FF0000ab\x04" "0000FF1"},
        {"bold", Sample(kBold), "\x04" "FF0000\x02" "ab\x04" "0000FF1"},
        {"italic", Sample(kItalic), "\x04" "FF0000\x1D" "ab\x04" "0000FF1"},
        {"underline", Sample(kUnderline), "\x04" "FF0000\x1F" "ab\x04" "0000FF1"},
        {"strike", Sample(kStrike), "\x04" "FF0000\x1E" "ab\x04" "0000FF1"},
        {"comma then hex letter: two bolds between", Line(",A", {0xFF0000, 0xFF0000}),
         "\x04" "FF0000\x02\x02,A"},
        {"comma then other letter", Line(",z", {0xFF0000, 0xFF0000}), "\x04" "FF0000,z"},
        {"empty", Line("", {}), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kIrcHex), c.written) << c.what;
    }
}

}  // namespace
}  // namespace lumivex
