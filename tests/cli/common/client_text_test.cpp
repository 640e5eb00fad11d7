#include "common/client_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace lumivex::cli {
namespace {

TEST(LineEnds, ClientsAndTerminals) {
    struct Case {
        std::string text, client, terminal;
    };
    const Case cases[] = {
        {"", "", ""},
        {"one", "one", "one"},
        {"a\nb", "a\r\nb", "a\nb"},
        {"a\r\nb\r\n", "a\r\nb\r\n", "a\nb"},
        {"a\rb\r", "a\r\nb\r\n", "a\nb"},
        {"a\n\nb", "a\r\n\r\nb", "a\n\nb"},
        {"\r\n", "\r\n", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithClientLineEnds(c.text), c.client);
        EXPECT_EQ(WithTerminalLineEnds(c.text), c.terminal);
    }
}

TEST(ClientText, ConvertedOrRefusedWithTheByte) {
    std::string error;
    EXPECT_EQ(ClientText("caf\xC3\xA9", Encoding::kUtf8, error), "caf\xE9");
    EXPECT_EQ(ClientText("caf\xE9", Encoding::kWindows1252, error), "caf\xE9");
    EXPECT_FALSE(ClientText("snow \xE2\x98\x83", Encoding::kUtf8, error));
    EXPECT_NE(error.find("at byte 6"), std::string::npos) << error;
}

TEST(ClientTextOfFile, LinesOfAFileAsTheClientHoldsThem) {
    const std::string path = testing::TempDir() + "lumivex_client_text_test.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << "first line\nsecond \xC3\xA9\n";
    }
    std::string error;
    EXPECT_EQ(ClientTextOfFile(path, Encoding::kUtf8, error), "first line\r\nsecond \xE9");
    std::remove(path.c_str());
    EXPECT_FALSE(ClientTextOfFile(path, Encoding::kUtf8, error));
    EXPECT_EQ(error, "cannot read " + path);
}

TEST(ClientTextOfFile, UnicodeFilesAndZeroBytesAreRefusedByName) {
    const std::string path = testing::TempDir() + "lumivex_client_text_utf16.txt";
    const struct {
        std::string content;
        std::string error;
    } cases[] = {
        {std::string("\xFF\xFEH\0i\0", 6),
         path + ": the input is UTF-16 (it starts with a UTF-16 byte-order mark); save it as "
                "UTF-8 or ANSI and try again"},
        {std::string("H\0i\0", 4), path + ": the input holds a zero byte at byte 2"},
    };
    for (const auto& c : cases) {
        {
            std::ofstream out(path, std::ios::binary);
            out << c.content;
        }
        std::string error;
        EXPECT_FALSE(ClientTextOfFile(path, Encoding::kWindows1252, error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace lumivex::cli
