#include "app/font_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace lumivex {
namespace {

TEST(ChooseFontFamily, TakesTheFirstInstalledLookAlikeOrLeavesItToTheMapper) {
    struct Case {
        const char* family;
        std::set<std::string, std::less<>> installed;
        const char* expected;
    };
    const Case cases[] = {
        {"Arial Narrow", {"Arial Narrow", "Arial"}, "Arial Narrow"},
        {"Arial Narrow", {"Arial", "Liberation Sans Narrow"}, "Liberation Sans Narrow"},
        {"Arial Narrow", {"Arial"}, "Arial"},
        {"Arial Narrow", {}, "Arial Narrow"},
        {"MS Sans Serif", {"Tahoma"}, "Tahoma"},
        {"Courier", {"Tahoma"}, "Courier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const auto installed = [&](std::string_view family) {
            return c.installed.find(family) != c.installed.end();
        };
        EXPECT_EQ(ChooseFontFamily(c.family, installed), c.expected);
    }
}

}  // namespace
}  // namespace lumivex
