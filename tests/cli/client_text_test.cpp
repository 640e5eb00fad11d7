/*
 * Checks how text is put into the chat client's form. LF becomes CR LF for the client and any line
 * end becomes LF for the terminal; UTF-8 becomes Windows-1252 bytes or is refused with the failing
 * byte; a file's lines come back joined by CR LF.
 */
#include "client_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace lumivex::cli {
namespace {

// A lone CR counts as a line end; the terminal form drops a trailing line end, while the client
// form keeps it.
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
    // The five bytes of snow and its space come first, so the refused sequence starts at byte 6.
    EXPECT_NE(error.find("at byte 6"), std::string::npos) << error;
}

TEST(ClientTextOfFile, LinesOfAFileAsTheClientHoldsThem) {
    const std::string path = testing::TempDir() + "lumivex_client_text_test.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << "first line\nsecond \xC3\xA9\n";
    }
    std::string error;
    // The file's final LF is dropped and the inner one becomes CR LF.
    EXPECT_EQ(ClientTextOfFile(path, Encoding::kUtf8, error), "first line\r\nsecond \xE9");
    std::remove(path.c_str());
    // Once the file is removed, the same call fails and names the path.
    EXPECT_FALSE(ClientTextOfFile(path, Encoding::kUtf8, error));
    EXPECT_EQ(error, "cannot read " + path);
}

}  // namespace
}  // namespace lumivex::cli
