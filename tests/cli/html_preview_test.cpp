#include "html_preview.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace lumivex::cli {
namespace {

TEST(MarkupToHtml, RendersTheLooksOfTheTags) {
    struct Case {
        std::string markup;
        std::string html;
    };
    const Case cases[] = {
        {"<Font Color=#FF0000>a<Font Color=#FF0000>b",
         "<span style=\"color:#FF0000;\">ab</span>"},
        {"<b>x</b>y", "<span style=\"font-weight:bold;\">x</span><span style=\"\">y</span>"},
        {"<Font Color=#00FF00><sup>a", "<span style=\"color:#00FF00;vertical-align:super;"
                                       "font-size:smaller;\">a</span>"},
        {"<u><s>z", "<span style=\"text-decoration: underline line-through;\">z</span>"},
        {"<FONT COLOR=\"#0000ff\">q", "<span style=\"color:#0000FF;\">q</span>"},
        {"<font face=\"arial narrow\" font color=#ff0033>k",
         "<span style=\"color:#FF0033;font-family:'arial narrow';\">k</span>"},
        // Unknown tags vanish; a "<" with no ">" and markup characters are shown escaped.
        {"<blink>a<&\"", "<span style=\"\">a&lt;&amp;&quot;</span>"},
        {"\xE9", "<span style=\"\">\xC3\xA9</span>"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarkupToHtml(c.markup), c.html) << c.markup;
    }
}

TEST(HtmlPreviewFile, WritesAWholePage) {
    const std::string path = testing::TempDir() + "lumivex_preview_test.html";
    {
        HtmlPreviewFile page(path);
        ASSERT_TRUE(page.ok());
        page.AddLine("<Font Color=#FF0000>a");
        EXPECT_TRUE(page.Finish());
    }
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_NE(content.str().find("<!DOCTYPE html>"), std::string::npos);
    EXPECT_NE(content.str().find("color:#FF0000"), std::string::npos);
    EXPECT_NE(content.str().find("</html>"), std::string::npos);
    std::remove(path.c_str());
}

TEST(HtmlPreviewFile, ReportsAFileItCannotWrite) {
    HtmlPreviewFile page(testing::TempDir() + "no/such/folder/p.html");
    EXPECT_FALSE(page.ok());
    EXPECT_FALSE(page.Finish());
}

}  // namespace
}  // namespace lumivex::cli
