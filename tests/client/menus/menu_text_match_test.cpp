#include "client/menus/menu_text_match.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

// The buffer as the window system leaves it after copying an item's text.
std::string FilledBuffer(const std::string& item_text) {
    std::string buffer = BlankMenuTextBuffer();
    buffer.replace(0, item_text.size() + 1, item_text + '\0');
    return buffer;
}

TEST(MenuTextBuffer, OneHundredSpacesSearchedWholeIgnoringCase) {
    EXPECT_EQ(BlankMenuTextBuffer(), std::string(kMenuTextBufferSize, ' '));
    struct Case {
        const char* item;
        const char* wanted;
        bool contains;
    } const cases[] = {
        {"&Sign Off", "SIGN", true},
        {"&Sign Off", "", true},
        {"E&xit", " ", true},  // the spaces behind the zero character
        {"E&xit", "&X", true},
        {"E&xit", "ex", false},        // the "&" stands between
        {"&Sign Off", "off ", false},  // the zero character stands between
        {"\xC9&t\xE9", "\xE9&T\xC9", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuTextBufferContains(FilledBuffer(c.item), c.wanted), c.contains)
            << c.item << "/" << c.wanted;
    }
}

}  // namespace
}  // namespace lumivex
