#include <gtest/gtest.h>

#include "fade/writers/dialect.h"
#include "styled_lines.h"

namespace lumivex {
namespace {

using test::Line;
using test::Sample;

TEST(WriteChat, OneTagPerCharacterAndTheStylesAroundTheLine) {
    const std::string plain = "<Font Color=#FF0000>a<Font Color=#FF0000>b<Font Color=#0000FF>1";
    const test::WriterCase cases[] = {
        {"plain", Sample(0), plain},
        {"bold", Sample(kBold), "<b>" + plain + "</b>"},
        {"italic", Sample(kItalic), "<i>" + plain + "</i>"},
        {"underline", Sample(kUnderline), "<u>" + plain + "</u>"},
        {"strike", Sample(kStrike), "<s>" + plain + "</s>"},
        {"bold and italic", Sample(kBold | kItalic), "<b><i>" + plain + "</i></b>"},
        {"wavy", test::WavySample(),
         "<Font Color=#FF0000><sup>a<Font Color=#FF0000></sup>b<Font Color=#0000FF><sub>1"},
        {"a style on part of the line", Line("ab", {0x000000, 0xFFFFFF}, {kBold, 0}),
         "<b><Font Color=#000000>a</b><Font Color=#FFFFFF>b"},
        {"no colour", Line("ab", {0, 0}, {kUncoloured, kUncoloured}), "ab"},
        {"empty", Line("", {}), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kChat), c.written) << c.what;
    }
}

}  // namespace
}  // namespace lumivex
