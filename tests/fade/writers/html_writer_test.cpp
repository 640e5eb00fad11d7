#include <gtest/gtest.h>

#include "fade/writers/dialect.h"
#include "styled_lines.h"

namespace lumivex {
namespace {

using test::Line;
using test::Sample;

std::string Spans(const std::string& style) {
    return "<span style=\"color:#FF0000;" + style + "\">ab</span><span style=\"color:#0000FF;" +
           style + "\">1</span>";
}

TEST(WriteHtml, OneSpanPerRunWithItsColourAndStyle) {
    const test::WriterCase cases[] = {
        {"plain", Sample(0), Spans("")},
        {"bold", Sample(kBold), Spans("font-weight:bold;")},
        {"italic", Sample(kItalic), Spans("font-style:italic;")},
        {"underline", Sample(kUnderline), Spans("text-decoration: underline;")},
        {"strike", Sample(kStrike), Spans("text-decoration: line-through;")},
        {"underline and strike", Sample(kUnderline | kStrike),
         Spans("text-decoration: underline line-through;")},
        {"wavy", test::WavySample(),
         "<span style=\"color:#FF0000;vertical-align:super;font-size:smaller;\">a</span>"
         "<span style=\"color:#FF0000;\">b</span>"
         "<span style=\"color:#0000FF;vertical-align:sub;font-size:smaller;\">1</span>"},
        {"no colour and no style: the text alone", Line("ab", {0, 0}, {kUncoloured, kUncoloured}),
         "ab"},
        {"empty", Line("", {}), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteLine(c.line, Dialect::kHtml), c.written) << c.what;
    }
}

TEST(WriteHtml, HostileTextCannotOpenATagOrLeaveAnAttribute) {
    const std::string hostile = "<script>alert(\"x&y\")</script>'\x01\xE9";
    StyledLine line = StyledLine::Blank(hostile);
    line.colors.assign(hostile.size(), 0x00FF00);
    EXPECT_EQ(WriteLine(line, Dialect::kHtml),
              "<span style=\"color:#00FF00;\">&lt;script&gt;alert(&quot;x&amp;y&quot;)"
              "&lt;/script&gt;&#39;?\xE9</span>");
}

TEST(WriteHtml, SpacesABrowserWouldFoldAreKept) {
    const std::string keep = "<span style=\"white-space:pre-wrap\">";
    struct Case {
        std::string text;
        bool kept;
    };
    const Case cases[] = {
        {"a  b", true}, {" a", true},  {"a ", true},  {" ", true},
        {"a b", false}, {"ab", false}, {"", false},
    };
    for (const Case& c : cases) {
        StyledLine line = StyledLine::Blank(c.text);
        line.colors.assign(c.text.size(), 0x00FF00);
        const std::string spans =
            c.text.empty() ? "" : "<span style=\"color:#00FF00;\">" + c.text + "</span>";
        EXPECT_EQ(WriteLine(line, Dialect::kHtml), c.kept ? keep + spans + "</span>" : spans)
            << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace lumivex
