#include "fades/format_options.h"
#include "fades/fade_output.h"

#include <gtest/gtest.h>

#include "command_line.h"

namespace lumivex::cli {
namespace {

TEST(FormatOptions, FormatBlendAndBudgetReachTheOptions) {
    const auto parsed =
        ParseArguments({"fade", "--format", "irc", "--blend", "oklch", "--hue", "longer",
                        "--max-length", "256", "--max-bytes", "400", "hi"});
    ASSERT_TRUE(parsed.options && parsed.options->fade) << parsed.error;
    const FadeCommandOptions& o = *parsed.options->fade;
    EXPECT_EQ(o.format, "irc");
    EXPECT_EQ(o.blend, (Blend{BlendSpace::kOklch, HuePath::kLonger}));
    EXPECT_EQ(o.budget.max_length, 256u);
    EXPECT_EQ(o.budget.max_bytes, 400u);
}

TEST(FormatOptions, SplitAndTheIrcRelayReachTheBudget) {
    const auto parsed = ParseArguments({"fade", "--format", "irc-hex", "--max-length", "512",
                                        "--split", "--irc-prefix", "nick!~user@host.example.org",
                                        "--irc-channel", "#lumivex", "hi"});
    ASSERT_TRUE(parsed.options && parsed.options->fade) << parsed.error;
    const FadeCommandOptions& o = *parsed.options->fade;
    EXPECT_TRUE(o.split);
    EXPECT_EQ(o.budget.max_length, 512u);
    EXPECT_EQ(o.budget.irc, (IrcRelay{27, 8}));
    // Unless given, the longest the protocol allows.
    const auto longest = ParseArguments({"fade", "--format", "irc", "--max-length", "512", "hi"});
    ASSERT_TRUE(longest.options && longest.options->fade) << longest.error;
    EXPECT_EQ(longest.options->fade->budget.irc, IrcRelay{});
    EXPECT_FALSE(longest.options->fade->split);
}

TEST(FormatOptions, SplitAndTheIrcRelayOnlyWhereTheyCount) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error_says;  // empty: accepted
    };
    const std::vector<std::string> irc = {"fade", "--format", "IRC", "--max-length", "512"};
    const auto with = [&irc](std::vector<std::string> more) {
        std::vector<std::string> arguments = irc;
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.push_back("x");
        return arguments;
    };
    const Case cases[] = {
        {{"fade", "--split", "x"}, "--split cuts lines to --max-length or --max-bytes"},
        {{"fade", "--split", "--max-bytes", "100", "x"}, ""},
        {{"announce", "--split", "--max-length", "100", "x"}, ""},
        {{"send", "--split", "x"}, "--split"},  // the room keeps its own rules
        {with({"--irc-prefix", "a!b@c"}), ""},
        {with({"--irc-channel", "&local"}), ""},
        {{"fade", "--format", "minecraft", "--max-length", "256", "--irc-prefix", "a!b@c", "x"},
         "--irc-prefix goes with --format irc or irc-hex"},
        {{"fade", "--format", "irc", "--irc-channel", "#x", "x"},
         "--irc-channel counts in --max-length: give that too"},
        {with({"--irc-prefix", "a@b"}), "give nick!user@host as the server shows it"},
        {with({"--irc-prefix", "!b@c"}), "give nick!user@host"},
        {with({"--irc-prefix", "a!@c"}), "give nick!user@host"},
        {with({"--irc-prefix", "a!b@"}), "give nick!user@host"},
        {with({"--irc-prefix", "a!b@c d"}), "give nick!user@host"},
        {with({"--irc-channel", "lumivex"}), "give the channel's name with its #"},
        {with({"--irc-channel", "#a,#b"}), "give the channel's name with its #"},
    };
    for (const Case& c : cases) {
        std::string words;
        for (const auto& a : c.arguments) words += a + " ";
        const auto parsed = ParseArguments(c.arguments);
        EXPECT_EQ(parsed.options.has_value(), c.error_says.empty()) << words << parsed.error;
        EXPECT_NE(parsed.error.find(c.error_says), std::string::npos) << words << parsed.error;
    }
}

TEST(FormatOptions, DefaultsAreTodaysChatWithNoBudget) {
    const auto parsed = ParseArguments({"fade", "hi"});
    ASSERT_TRUE(parsed.options && parsed.options->fade);
    EXPECT_EQ(parsed.options->fade->format, "chat");
    EXPECT_EQ(parsed.options->fade->blend, Blend{});
    EXPECT_FALSE(parsed.options->fade->budget.limited());
}

TEST(FormatOptions, WhereEachOptionGoes) {
    struct Case {
        std::vector<std::string> arguments;
        bool accepted;
    };
    const Case cases[] = {
        {{"fade", "--format", "markdown", "x"}, false},
        {{"fade", "--blend", "hsv", "x"}, false},
        {{"fade", "--hue", "longer", "x"}, false},  // --hue needs oklch
        {{"fade", "--blend", "oklab", "--hue", "longer", "x"}, false},
        {{"fade", "--preset", "3", "--blend", "oklab", "x"}, false},  // presets keep theirs
        {{"fade", "--preset", "3", "--format", "bbcode", "x"}, true},
        {{"fade", "--max-length", "0", "x"}, false},
        {{"fade", "--max-bytes", "-5", "x"}, false},
        {{"announce", "--format", "minimessage", "x"}, true},
        {{"announce", "--blend", "oklab", "x"}, false},  // the announcement's ramp is fixed
        {{"send", "--blend", "oklab", "x"}, true},
        {{"send", "--format", "irc", "x"}, false},  // the room speaks chat
    };
    for (const Case& c : cases) {
        std::string words;
        for (const auto& a : c.arguments) words += a + " ";
        EXPECT_EQ(ParseArguments(c.arguments).options.has_value(), c.accepted) << words;
    }
}

TEST(DialectOfFormat, AnsiDrawsAsTheTerminalCan) {
    EXPECT_EQ(DialectOfFormat("ansi", ColorDepth::kTrueColor), Dialect::kAnsi);
    EXPECT_EQ(DialectOfFormat("ansi", ColorDepth::k256), Dialect::kAnsi256);
    EXPECT_EQ(DialectOfFormat("ansi-256", ColorDepth::kTrueColor), Dialect::kAnsi256);
    EXPECT_EQ(DialectOfFormat("minecraft-section", ColorDepth::k256), Dialect::kMinecraftSection);
}

TEST(FormatList, NamesEveryFormatInTheFadeHelp) {
    const auto parsed = ParseArguments({"fade", "--help"});
    ASSERT_TRUE(parsed.options && parsed.options->help);
    for (const DialectWriter& writer : DialectWriters()) {
        EXPECT_NE(FormatList().find("  " + std::string(writer.name) + " "), std::string::npos)
            << writer.name;
        EXPECT_NE(parsed.help.find("  " + std::string(writer.name) + " "), std::string::npos)
            << writer.name;
    }
}

}  // namespace
}  // namespace lumivex::cli
