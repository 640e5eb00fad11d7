#include <gtest/gtest.h>

#include "fade/writers/dialect.h"
#include "styled_lines.h"

namespace lumivex {
namespace {

using test::Line;
using test::Sample;

TEST(WriteBbcode, ColourRunsInsideTheLinesStyles) {
    const std::string plain = "[color=#FF0000]ab[/color][color=#0000FF]1[/color]";
    const test::WriterCase cases[] = {
        {"plain", Sample(0), plain},
        {"bold", Sample(kBold), "[b]" + plain + "[/b]"},
        {"italic", Sample(kItalic), "[i]" + plain + "[/i]"},
        {"underline", Sample(kUnderline), "[u]" + plain + "[/u]"},
        {"strike", Sample(kStrike), "[s]" + plain + "[/s]"},
        {"all four close in reverse order", Sample(kFontStyles),
         "[b][i][u][s]" + plain + "[/s][/u][/i][/b]"},
        {"wavy: no lift in BBCode, so the runs merge", test::WavySample(), plain},
        {"no colour", Line("ab", {0, 0}, {kUncoloured, kUncoloured}), "ab"},
        {"empty", Line("", {}), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kBbcode), c.written) << c.what;
    }
}

TEST(WriteBbcode, StylesOnPartOfTheLineNestInsideTheirRun) {
    const StyledLine line =
        Line("abc", {0xFF0000, 0xFF0000, 0xFF0000}, {kBold, kBold | kItalic, 0});
    EXPECT_EQ(WriteLine(line, Dialect::kBbcode),
              "[color=#FF0000][b]a[/b][/color][color=#FF0000][b][i]b[/i][/b][/color]"
              "[color=#FF0000]c[/color]");
}

}  // namespace
}  // namespace lumivex
