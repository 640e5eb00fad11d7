#pragma once
// The options a fade command line parses to, for tests that start from its words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"

namespace lumivex::cli {

inline FadeCommandOptions FadeCommandOptionsOf(const std::vector<std::string>& arguments) {
    const auto parsed = ParseArguments(arguments);
    EXPECT_TRUE(parsed.options && parsed.options->fade) << parsed.error;
    return parsed.options && parsed.options->fade ? *parsed.options->fade : FadeCommandOptions{};
}

}  // namespace lumivex::cli
