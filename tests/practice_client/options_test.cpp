/*
 * Tests ParseOptions: an empty list gives the sample desktop's defaults with a screen name and no
 * transcript. Every known option is taken, and malformed lists give no options at all.
 */
#include "practice-client/options.h"

#include <gtest/gtest.h>

namespace lumivex::practice {
namespace {

TEST(PracticeOptions, NoArgumentsMeanTheSampleDesktop) {
    const auto parsed = ParseOptions({});
    ASSERT_TRUE(parsed.options.has_value());
    EXPECT_FALSE(parsed.options->empty);
    EXPECT_FALSE(parsed.options->screen_name.empty());
    EXPECT_TRUE(parsed.options->transcript_path.empty());
}

TEST(PracticeOptions, TakesEveryOptionAndRefusesTheRest) {
    const auto parsed =
        ParseOptions({"--empty", "--version", "--instance", "i", "--ready-event", "e",
                      "--transcript", "t", "--screen-name", "s", "--scenario", "a", "--scenario",
                      "b", "--do", "reset"});
    ASSERT_TRUE(parsed.options.has_value());
    const Options& o = *parsed.options;
    EXPECT_TRUE(o.empty);
    EXPECT_TRUE(o.version);
    EXPECT_FALSE(ParseOptions({}).options->version);
    // Concatenating the four string fields checks in one comparison that each got its own value:
    // i, e, t and s give iets.
    EXPECT_EQ(o.instance + o.ready_event + o.transcript_path + o.screen_name, "iets");
    // --scenario may repeat, and its files keep their order.
    EXPECT_EQ(o.scenario_files, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(o.commands, std::vector<std::string>{"reset"});

    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"--transcript"}, {"--unknown", "x"}, {"stray"}, {"--instance", ""}}) {
        EXPECT_FALSE(ParseOptions(bad).options.has_value()) << bad[0];
    }
}

}  // namespace
}  // namespace lumivex::practice
