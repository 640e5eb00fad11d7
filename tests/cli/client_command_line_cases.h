#pragma once
// Tables of client command lines and what they parse to, for the tests of each folder's
// command line.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "command_line.h"

namespace lumivex::cli {

using Arguments = std::vector<std::string>;

inline std::string Joined(const Arguments& arguments) {
    std::string line;
    for (const std::string& argument : arguments) line += (line.empty() ? "" : " ") + argument;
    return line;
}

// A command line and what it must parse to: its folder's request, and the options every
// client command shares.
struct ClientCase {
    Arguments arguments;
    ClientRequest request;
    bool json = false;
    std::chrono::milliseconds limit = kDefaultWaitLimit;
};

// Each case parses to its request, named by its first two words.
inline void ExpectEachParsed(const std::vector<ClientCase>& cases) {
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
inline void ExpectEachRefused(const std::vector<Arguments>& bad) {
    for (const Arguments& arguments : bad) {
        const std::string line = Joined(arguments);
        const ParseResult parsed = ParseArguments(arguments);
        EXPECT_FALSE(parsed.options) << line;
        EXPECT_FALSE(parsed.error.empty()) << line;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << line << ": " << parsed.error;
    }
}

}  // namespace lumivex::cli
