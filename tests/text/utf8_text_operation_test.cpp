#include "text/utf8_text_operation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivex {
namespace {

std::string Operated(const char* name, const std::string& text, std::vector<std::string> arguments = {}) {
    std::string error;
    const auto result = RunOnUtf8(*FindTextOperation(name), text, arguments, error);
    return result ? *result : "error: " + error;
}

const std::string kFamily =
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
const std::string kFlag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
const std::string kAccented = "e\xCC\x81";  // e and a combining acute

TEST(RunOnUtf8, Windows1252TextAsTheOperationHasIt) {
    EXPECT_EQ(Operated("reverse", "caf\xC3\xA9"), "\xC3\xA9" "fac");
    EXPECT_EQ(Operated("upside-down", "a_b"), "a\xC2\xAF" "b");  // underscore to macron
    EXPECT_EQ(Operated("replace", "Caf\xC3\xA9", {"\xC3\x89", "E"}), "CafE");  // any letter case
}

// Characters outside Windows-1252 stay whole wherever the operation puts them.
TEST(RunOnUtf8, OtherCharactersMoveWhole) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> arguments;
        std::string result;
    };
    const std::string many = "1\xE2\x98\x85" "2\xE2\x9C\xA8" "3" + kFlag + "4" + kFamily + "5";
    const Case cases[] = {
        {"reverse", "a" + kFamily + kFlag + kAccented + "b",
         {}, "b" + kAccented + kFlag + kFamily + "a"},
        {"reverse", many, {},
         "5" + kFamily + "4" + kFlag + "3\xE2\x9C\xA8" "2\xE2\x98\x85" "1"},
        {"mirror", "(" + kFlag + "/", {}, "\\" + kFlag + ")"},
        {"double-letters", kFlag + "x", {}, kFlag + kFlag + "xx"},
        {"remove-spaces", kFamily + " " + kFlag, {}, kFamily + kFlag},
        {"swap", "a" + kFlag + "b", {"a", "b"}, "b" + kFlag + "a"},
        {"replace", kFamily + "ab" + kFamily, {"ab", "\xC3\xA9"}, kFamily + "\xC3\xA9" + kFamily},
        {"upside-down", "a_" + kFlag, {}, "a\xC2\xAF" + kFlag},
        {"drop-first-letters", kFlag + "ab", {}, "ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Operated(c.name, c.text, c.arguments), c.result) << c.name << ": " << c.text;
    }
}

TEST(RunOnUtf8, ArgumentsAreWindows1252Characters) {
    EXPECT_EQ(Operated("replace", "ab", {"a", kFlag}).substr(0, 7), "error: ");
    EXPECT_NE(Operated("replace", "ab", {"a", "\xF0\x9F\x98\x80"}).find("(U+1F600)"), std::string::npos);
}

}  // namespace
}  // namespace lumivex
