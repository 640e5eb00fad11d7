#include "util/text_cuts.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(TextBeforeColon, CutsAtTheFirstColon) {
    struct Case {
        const char* text;
        const char* before;
    };
    const Case cases[] = {
        {"ab:c:d", "ab"}, {":abc", ""}, {"no colon", ""},
        {"", ""},         {"x:", "x"},  {"Guest\xE9 12: hello", "Guest\xE9 12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextBeforeColon(c.text), c.before) << c.text;
    }
}

TEST(TextAfterTab, CutsBehindTheFirstTab) {
    struct Case {
        const char* text;
        const char* after;
    };
    const Case cases[] = {
        {"a\tb\tc", "b\tc"}, {"ends with tab\t", ""}, {"no tab", ""}, {"", ""}, {"\tlead", "lead"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextAfterTab(c.text), c.after) << c.text;
    }
}

}  // namespace
}  // namespace lumivex
