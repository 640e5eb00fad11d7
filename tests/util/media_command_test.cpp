/*
 * Tests MediaCommand, which writes the verb and then the path in double quotes, so spaces and
 * words such as "wait" stay part of the path; any path holding a double quote gives no command at
 * all.
 */
#include "util/media_command.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(MediaCommand, QuotesThePathAndRefusesAQuoteInIt) {
    struct Case {
        const char* verb;
        const char* path;
        std::optional<std::string> command;
    };
    const Case cases[] = {
        {"play", "C:\\music\\song.mid", "play \"C:\\music\\song.mid\""},
        {"stop", "C:\\my music\\a b.wav", "stop \"C:\\my music\\a b.wav\""},
        {"play", "C:\\x.wav wait", "play \"C:\\x.wav wait\""},
        {"play", "C:\\x.wav\" wait", std::nullopt},
        {"play", "\"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MediaCommand(c.verb, c.path), c.command) << c.path;
    }
}

}  // namespace
}  // namespace lumivex
