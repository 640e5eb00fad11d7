#include "cli_options.h"

#include <gtest/gtest.h>

#include <chrono>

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

TEST(ParseArguments, HelpEverywhereNamesTheCommand) {
    struct Case {
        std::vector<std::string> arguments;
        std::string usage;  // the help's usage line
    };
    const Case cases[] = {
        {{"--help"}, "Usage: lumivex-cli [OPTIONS] COMMAND"},
        {{"help"}, "Usage: lumivex-cli [OPTIONS] COMMAND"},
        {{"fade", "--help"}, "Usage: lumivex-cli fade [OPTIONS] [TEXT...]"},
        {{"send", "-h"}, "Usage: lumivex-cli send [OPTIONS]"},
        {{"help", "announce"}, "Usage: lumivex-cli announce"},
        {{"mailbox", "--help"}, "Usage: lumivex-cli mailbox [OPTIONS] COMMAND"},
        {{"help", "mailbox", "list"}, "Usage: lumivex-cli mailbox list [OPTIONS]"},
        {{"ignore", "all", "--help"}, "Usage: lumivex-cli ignore all [OPTIONS] PART"},
    };
    // A group's help lists its commands under "Commands:".
    EXPECT_NE(ParseArguments({"ignore", "--help"}).help.find("Commands:\n  index"),
              std::string::npos);
    for (const auto& c : cases) {
        const auto parsed = ParseArguments(c.arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_TRUE(parsed.options->help);
        EXPECT_NE(parsed.help.find(c.usage), std::string::npos) << parsed.help;
    }
    // The main help and every client command's help list the exit statuses.
    EXPECT_NE(ParseArguments({"--help"}).help.find("4  timed out"), std::string::npos);
    const std::vector<std::vector<std::string>> helps = {
        {"--help"}, {"send", "--help"}, {"room", "say", "--help"}};
    for (const auto& arguments : helps) {
        const std::string help = ParseArguments(arguments).help;
        EXPECT_NE(help.find("5  unknown: it may have happened"), std::string::npos) << help;
        EXPECT_NE(help.find("should not simply retry on 5"), std::string::npos) << help;
    }
    EXPECT_NE(ParseArguments({"mailbox", "list", "--help"}).help.find("3  not there"),
              std::string::npos);
    EXPECT_NE(ParseArguments({"ignore", "all", "--help"}).help.find("examples:"),
              std::string::npos);
}

TEST(ParseArguments, NoCommandIsBadUsageWithTheMainHelp) {
    const auto parsed = ParseArguments({});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, "no command given");
    EXPECT_NE(parsed.usage.find("Client commands:"), std::string::npos);
    EXPECT_NE(parsed.usage.find("exit status:"), std::string::npos);
}

TEST(ParseArguments, ShowAloneOrWithAWhen) {
    struct Case {
        std::vector<std::string> arguments;
        ShowMode show;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {{"fade", "hi"}, ShowMode::kNever, "hi"},
        {{"fade", "--show", "hi"}, ShowMode::kAuto, "hi"},  // the word stays the text
        {{"fade", "hi", "--show"}, ShowMode::kAuto, "hi"},
        {{"fade", "--show=always", "hi"}, ShowMode::kAlways, "hi"},
        {{"fade", "--show=never"}, ShowMode::kNever, std::nullopt},
        {{"announce", "--show", "x"}, ShowMode::kAuto, "x"},
        {{"fade", "--", "--show"}, ShowMode::kNever, "--show"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseArguments(c.arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->show, c.show) << c.arguments[1];
        EXPECT_EQ(parsed.options->text, c.text) << c.arguments[1];
    }
    const auto text = ParseArguments({"text", "--show=always", "reverse", "abc"});
    ASSERT_TRUE(text.options) << text.error;
    EXPECT_EQ(text.options->show, ShowMode::kAlways);
    EXPECT_FALSE(ParseArguments({"fade", "--show=sometimes", "x"}).options);
    EXPECT_FALSE(ParseArguments({"send", "--show", "x"}).options);  // send prints no markup
}

TEST(ParseArguments, SendTakesATimeout) {
    const auto parsed = ParseArguments({"send", "--timeout", "2.5", "hi"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->limit.duration, std::chrono::milliseconds(2500));
    EXPECT_EQ(ParseArguments({"send", "hi"}).options->limit.duration, kDefaultWaitLimit);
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
        {"send", "--timeout", "0", "hi"},
        {"send", "--timeout", "soon", "hi"},
        {"help", "nonsense"},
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
