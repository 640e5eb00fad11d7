#include "cli/client_command_line_cases.h"

#include <gtest/gtest.h>

#include "command_line.h"

namespace lumivex::cli {
namespace {

std::string Joined(const Arguments& arguments) {
    std::string line;
    for (const std::string& argument : arguments) line += (line.empty() ? "" : " ") + argument;
    return line;
}

}  // namespace

// Each case parses to its request, named by its first two words.
void ExpectEachParsed(const std::vector<ClientCase>& cases) {
    for (const ClientCase& c : cases) {
        const std::string line = Joined(c.arguments);
        const ParseResult parsed = ParseArguments(c.arguments);
        ASSERT_TRUE(parsed.options && parsed.options->client) << line << ": " << parsed.error;
        const ClientCommand& command = *parsed.options->client;
        EXPECT_TRUE(command.request == c.request) << line;
        EXPECT_EQ(command.call.words, c.arguments[0] + " " + c.arguments[1]) << line;
        EXPECT_EQ(command.call.json, c.json) << line;
        EXPECT_EQ(command.call.limit.duration, c.limit) << line;
    }
}

// Each command line is refused with a message of one line, and nothing to run.
void ExpectEachRefused(const std::vector<Arguments>& bad) {
    for (const Arguments& arguments : bad) {
        const std::string line = Joined(arguments);
        const ParseResult parsed = ParseArguments(arguments);
        EXPECT_FALSE(parsed.options) << line;
        EXPECT_FALSE(parsed.error.empty()) << line;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << line << ": " << parsed.error;
    }
}

std::string RefusalOf(const Arguments& arguments) { return ParseArguments(arguments).error; }

}  // namespace lumivex::cli
