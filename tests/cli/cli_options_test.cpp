#include "cli_options.h"

#include <gtest/gtest.h>

namespace lumivex::cli {
namespace {

TEST(ParseArguments, AcceptsTheFadeOptions) {
    const auto parsed = ParseArguments({"fade", "--colors", "#FF0000,00ff00,0000FF,123456",
                                        "--wavy", "--style", "strike", "--html", "p.html", "hi"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Options& o = *parsed.options;
    EXPECT_EQ(o.command, Command::kFade);
    EXPECT_EQ(o.colors, (std::vector<ColorValue>{255, 65280, 16711680, 0x563412}));
    EXPECT_TRUE(o.wavy);
    EXPECT_EQ(o.style, Style::kStrike);
    EXPECT_EQ(o.html_path, "p.html");
    EXPECT_EQ(o.text, "hi");
}

TEST(ParseArguments, DefaultsAndStandardInput) {
    const auto parsed = ParseArguments({"fade"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->colors, DefaultColors());
    EXPECT_FALSE(parsed.options->text);
    EXPECT_EQ(parsed.options->style, Style::kNormal);
    const auto dashed = ParseArguments({"fade", "--", "--wavy"});
    ASSERT_TRUE(dashed.options);
    EXPECT_EQ(dashed.options->text, "--wavy");
    EXPECT_FALSE(dashed.options->wavy);
}

TEST(ParseArguments, VersionStandsAlone) {
    const auto parsed = ParseArguments({"--version"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->version);
    EXPECT_FALSE(ParseArguments({"fade"}).options->version);
    EXPECT_FALSE(ParseArguments({"--version", "fade"}).options);
    EXPECT_FALSE(ParseArguments({"fade", "--version"}).options);
}

TEST(ParseArguments, HelpEverywhere) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"--help"}, {"help"}, {"fade", "--help"}, {"send", "-h"}, {"announce", "--help"}}) {
        const auto parsed = ParseArguments(args);
        ASSERT_TRUE(parsed.options);
        EXPECT_TRUE(parsed.options->help || parsed.options->command == Command::kHelp);
    }
}

TEST(ParseArguments, RefusesBadInputWithOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {"fadez"},
        {"fade", "--colors"},
        {"fade", "--preset", "64"},
        {"fade", "--preset", "0"},
        {"fade", "--two-tone", "8"},
        {"fade", "--palette", "purple"},
        {"fade", "--preset", "3", "--palette", "red"},
        {"fade", "--preset", "3", "--wavy"},
        {"fade", "--wavy-text", "--colors", "FF0000"},
        {"announce", "--preset", "3"},
        {"fade", "--colors", "FF0000,00FF00,0000FF,GG0000"},
        {"fade", "--colors", "FF00000,00FF00,0000FF,000000"},
        {"fade", "--colors", "FF0000,,0000FF,000000"},
        {"fade", "--style", "shiny"},
        {"fade", "--bogus"},
        {"fade", "one", "two"},
        {"announce", "--wavy", "x"},
        {"send"},
        {"fade", "--encoding", "latin9"},
        {"text"},
    };
    for (const auto& args : bad) {
        const auto parsed = ParseArguments(args);
        EXPECT_FALSE(parsed.options) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(parsed.error.empty());
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

TEST(ParseChatColor, RedFirstWithOrWithoutHash) {
    EXPECT_EQ(ParseChatColor("FF0000"), 255);
    EXPECT_EQ(ParseChatColor("#0000ff"), 16711680);
    EXPECT_EQ(ParseChatColor("#00FF00"), 65280);
    EXPECT_FALSE(ParseChatColor("#00FF0"));
    EXPECT_FALSE(ParseChatColor("0x00FF00"));
    EXPECT_FALSE(ParseChatColor(""));
}

TEST(StyleTags, AsTheMainWindowWraps) {
    struct Case {
        Style style;
        const char* open;
        const char* close;
    };
    const Case cases[] = {{Style::kNormal, "", ""},    {Style::kBold, "<b>", "</b>"},
                          {Style::kItalic, "<i>", "</i>"}, {Style::kUnderline, "<u>", "</u>"},
                          {Style::kStrike, "<s>", "</s>"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(OpeningTag(c.style), c.open);
        EXPECT_STREQ(ClosingTag(c.style), c.close);
    }
}

}  // namespace
}  // namespace lumivex::cli
