#include "client/navigation/menu_text_match.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(MenuTextBuffer, TextThenZeroThenSpacesToOneHundred) {
    const std::string buffer = MenuTextBuffer("&Sign Off");
    ASSERT_EQ(buffer.size(), kMenuTextBufferSize);
    EXPECT_EQ(buffer.substr(0, 10), std::string("&Sign Off\0", 10));
    EXPECT_EQ(buffer.substr(10), std::string(90, ' '));

    const std::string long_text(150, 'x');
    const std::string cut = MenuTextBuffer(long_text);
    EXPECT_EQ(cut, std::string(99, 'x') + std::string(1, '\0'));
}

TEST(MenuTextMatches, SearchesTheWholeBufferIgnoringCase) {
    struct Case {
        const char* item;
        const char* wanted;
        bool matches;
    } const cases[] = {
        {"&Sign Off", "SIGN", true},    {"&Sign Off", "", true},
        {"E&xit", " ", true},  // the spaces behind the zero character
        {"E&xit", "&x", true},          {"E&xit", "ex", false},  // the "&" stands between
        {"&Sign Off", "off ", false},  // the zero character stands between
        {"Sign &Off", "sign &o", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuTextMatches(c.item, c.wanted), c.matches) << c.item << "/" << c.wanted;
    }
    EXPECT_FALSE(MenuTextMatches(std::string(99, 'a'), "a "));  // no space left in the buffer
}

}  // namespace
}  // namespace lumivex
