// The command line of the fade commands.
#include <gtest/gtest.h>

#include <chrono>

#include "command_line.h"

namespace lumivex::cli {
namespace {

TEST(FadeCommandLine, AcceptsTheFadeOptions) {
    const auto parsed = ParseArguments({"fade", "--colors", "#FF0000,00ff00,0000FF,123456",
                                        "--wavy", "--style", "strike", "--html", "p.html", "hi"});
    ASSERT_TRUE(parsed.options && parsed.options->fade) << parsed.error;
    const FadeCommandOptions& o = *parsed.options->fade;
    EXPECT_EQ(o.command, FadeCommand::kFade);
    EXPECT_EQ(o.colors, (std::vector<ColorValue>{255, 65280, 16711680, 0x563412}));
    EXPECT_TRUE(o.wavy);
    EXPECT_EQ(o.style, Style::kStrike);
    EXPECT_EQ(o.html_path, "p.html");
    EXPECT_EQ(o.text, "hi");
}

TEST(FadeCommandLine, DefaultsAndStandardInput) {
    const auto parsed = ParseArguments({"fade"});
    ASSERT_TRUE(parsed.options && parsed.options->fade);
    EXPECT_EQ(parsed.options->fade->colors, DefaultColors());
    EXPECT_FALSE(parsed.options->fade->text);
    EXPECT_EQ(parsed.options->fade->style, Style::kNormal);
    const auto dashed = ParseArguments({"fade", "--", "--wavy"});
    ASSERT_TRUE(dashed.options && dashed.options->fade);
    EXPECT_EQ(dashed.options->fade->text, "--wavy");
    EXPECT_FALSE(dashed.options->fade->wavy);
}

TEST(FadeCommandLine, ShowAloneOrWithAWhen) {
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
        ASSERT_TRUE(parsed.options && parsed.options->fade) << parsed.error;
        EXPECT_EQ(parsed.options->fade->show, c.show) << c.arguments[1];
        EXPECT_EQ(parsed.options->fade->text, c.text) << c.arguments[1];
    }
    const auto text = ParseArguments({"text", "--show=always", "reverse", "abc"});
    ASSERT_TRUE(text.options && text.options->fade) << text.error;
    EXPECT_EQ(text.options->fade->show, ShowMode::kAlways);
    EXPECT_FALSE(ParseArguments({"fade", "--show=sometimes", "x"}).options);
    EXPECT_FALSE(ParseArguments({"send", "--show", "x"}).options);  // send prints no markup
}

TEST(FadeCommandLine, TextInBracketsIsNoList) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> text;
        std::vector<std::string> text_arguments;
    };
    const Case cases[] = {
        {{"fade", "[SERVER RESTART]"}, "[SERVER RESTART]", {}},
        {{"fade", "[Restart, 5 min]"}, "[Restart, 5 min]", {}},
        {{"announce", "--", "[a,b]"}, "[a,b]", {}},
        {{"text", "replace", "[x]", "(x)", "see [x] here"}, std::nullopt,
         {"[x]", "(x)", "see [x] here"}},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseArguments(c.arguments);
        ASSERT_TRUE(parsed.options && parsed.options->fade) << parsed.error;
        EXPECT_EQ(parsed.options->fade->text, c.text) << c.arguments.back();
        EXPECT_EQ(parsed.options->fade->text_arguments, c.text_arguments);
    }
    // Many words are still many words, and the checks after them still run.
    EXPECT_FALSE(ParseArguments({"fade", "[a]", "[b]"}).options);
}

TEST(FadeCommandLine, NamesAndNumbersAsPeopleWriteThem) {
    const auto discord = ParseArguments({"fade", "--format", "Discord", "x"});
    ASSERT_TRUE(discord.options && discord.options->fade) << discord.error;
    EXPECT_EQ(discord.options->fade->format, "discord");
    const auto tabs = ParseArguments({"fade", "--tab-size", "4", "x"});
    ASSERT_TRUE(tabs.options && tabs.options->fade) << tabs.error;
    EXPECT_EQ(tabs.options->fade->tab_size, 4u);
    EXPECT_EQ(ParseArguments({"fade", "x"}).options->fade->tab_size, 8u);
    struct Refused {
        std::vector<std::string> arguments;
        std::string says;
    };
    const Refused refused[] = {
        {{"fade", "--max-length", "0", "x"}, "1 or more"},
        {{"fade", "--max-bytes", "00", "x"}, "1 or more"},
        {{"fade", "--bold", "x"}, "write --style bold"},
        {{"send", "--strike", "x"}, "write --style strike"},
        {{"fade", "--italic"}, "write --style italic"},
        {{"fade", "--tab-size", "0", "x"}, "--tab-size"},
    };
    for (const auto& r : refused) {
        const auto parsed = ParseArguments(r.arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.error.find(r.says), std::string::npos) << parsed.error;
        EXPECT_LT(parsed.error.size(), 200u) << parsed.error;
    }
}

TEST(FadeCommandLine, SendTakesATimeout) {
    const auto parsed = ParseArguments({"send", "--timeout", "2.5", "hi"});
    ASSERT_TRUE(parsed.options && parsed.options->fade) << parsed.error;
    EXPECT_EQ(parsed.options->fade->limit.duration, std::chrono::milliseconds(2500));
    EXPECT_EQ(ParseArguments({"send", "hi"}).options->fade->limit.duration, kDefaultWaitLimit);
}

TEST(FadeCommandLine, RefusesBadInputWithOneLine) {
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

}  // namespace
}  // namespace lumivex::cli
