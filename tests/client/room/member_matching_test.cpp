#include "client/room/member_matching.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(MemberMatching, EqualsAndContainsIgnoreCaseOfWindows1252Letters) {
    struct Case {
        const char* name;
        const char* text;
        bool equals;
        bool contains;
    } const cases[] = {
        {"Bob", "bOB", true, true},
        {"Bob", "OB", false, true},
        {"Ann Marie", "n m", false, true},
        {"Zo\xEB", "ZO\xCB", true, true},  // e with diaeresis, both cases
        {"Bob", "Bobby", false, false},
        {"Bob", "", false, true},  // the empty part is in every non-empty name
        {"", "", true, false},     // an empty name contains nothing
        {"", "b", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameEqualsIgnoringCase(c.name, c.text), c.equals) << c.name << "/" << c.text;
        EXPECT_EQ(NameContainsIgnoringCase(c.name, c.text), c.contains) << c.name << "/" << c.text;
    }
}

}  // namespace
}  // namespace lumivex
