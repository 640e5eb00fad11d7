#include "fades/html_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Faces and colours from markup Lumivex did not make: none may end the CSS string, the
// declaration or the attribute it is written into, whatever it holds.
TEST(MarkupToHtml, HostileFacesAndColoursStayInsideTheirStyle) {
    struct Case {
        std::string markup;
        std::string style;  // the span's whole style attribute value
    };
    const Case cases[] = {
        {"<font face=x\"onmouseover=alert(1)//>a",
         "font-family:'x\\22 onmouseover\\3D alert\\28 1\\29 \\2F \\2F ';"},
        {"<font face=\"it's\">a", "font-family:'it\\27 s';"},
        {"<font face=\"a;color:red\">a", "font-family:'a\\3B color\\3A red';"},
        {"<font face=\"x'}body{background:url(evil)}\">a",
         "font-family:'x\\27 \\7D body\\7B background\\3A url\\28 evil\\29 \\7D ';"},
        {"<font face=\"</span<script\">a", "font-family:'\\3C \\2F span\\3C script';"},
        {"<font face=\"back\\slash &amp;\">a", "font-family:'back\\5C slash \\26 amp\\3B ';"},
        {std::string("<font face=\"nul\0x\">a", 20), "font-family:'nul\\FFFD x';"},
        {"<font face=\"caf\xE9\">a", "font-family:'caf\xC3\xA9';"},  // kept, as UTF-8
        // Colours: only six hex digits are written; the rest of the value is dropped.
        {"<font color=\"#ff0000;background:url(x)\">a", "color:#FF0000;"},
        {"<font color='\"<script'>a", ""},
        {"<font color=expression(alert(1))>a", "color:#E00000;"},
        {"<font color=\"#12\"onclick=\"x\">a", "color:#120000;"},
    };
    for (const auto& c : cases) {
        const std::string html = MarkupToHtml(c.markup);
        EXPECT_EQ(html, "<span style=\"" + c.style + "\">a</span>") << c.markup;
        // Whatever the case: one attribute, no markup and no event handler.
        EXPECT_EQ(std::count(html.begin(), html.end(), '"'), 2) << html;
        EXPECT_EQ(std::count(html.begin(), html.end(), '<'), 2) << html;
        EXPECT_EQ(std::count(html.begin(), html.end(), '='), 1) << html;
    }
}

TEST(CssStringText, EscapesEverythingButPlainCharacters) {
    EXPECT_EQ(CssStringText("Arial Narrow-2_b.c,d"), "Arial Narrow-2_b.c,d");
    EXPECT_EQ(CssStringText("'\"\\;:{}()<>&=/"),
              "\\27 \\22 \\5C \\3B \\3A \\7B \\7D \\28 \\29 \\3C \\3E \\26 \\3D \\2F ");
    EXPECT_EQ(CssStringText("\n\t"), "\\A \\9 ");
    EXPECT_EQ(CssStringText(""), "");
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
