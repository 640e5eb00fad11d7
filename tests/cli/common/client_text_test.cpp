/*
 * Checks the conversions that turn input into the chat client's Windows-1252 text and refuse what
 * cannot be sent. ClientText converts and names the first unwritable character by code point and
 * 1-based character position. SingleLineClientText also refuses control characters, and
 * ArgumentsForParser converts each argument unless --encoding asks for UTF-8. The file readers add
 * handling for byte-order marks, zero bytes and per-line checks. The file tests write a temporary
 * file, read it back and remove it.
 */
#include "common/client_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace lumivex::cli {
namespace {

// A lone CR counts as a line end here too; only the terminal form drops a trailing line end.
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

// rfind at 0 tests that the error starts with the expected text. Only the first unwritable
// character is named: in the first case five characters precede it, so it is character 6, and the
// later one goes unmentioned.
TEST(ClientText, ConvertedOrRefusedNamingTheCharacterAndWhere) {
    std::string error;
    EXPECT_EQ(ClientText("caf\xC3\xA9", Encoding::kUtf8, error), "caf\xE9");
    EXPECT_EQ(ClientText("caf\xE9", Encoding::kWindows1252, error), "caf\xE9");
    EXPECT_EQ(ClientText("a\nb", Encoding::kUtf8, error), "a\nb");  // several lines kept
    const struct {
        const char* text;
        const char* error;
    } refused[] = {
        {"snow \xE2\x98\x83 and \xC4\x81",
         "the character U+2603 \"\xE2\x98\x83\" at character 6 cannot be written in "
         "Windows-1252, the chat client's code page; nothing was sent"},
        // Characters, not bytes: the two letters before it take two bytes each.
        {"\xC3\xA9\xC3\xA9 \xC5\x91",
         "the character U+0151 \"\xC5\x91\" at character 4 cannot"},
        {"x\xF0\x9F\x98\x80", "the character U+1F600 \"\xF0\x9F\x98\x80\" at character 2"},
        {"bad \xC3", "the input is not valid UTF-8 at byte 5"},
    };
    // A sequence cut short cannot be read as characters, so its place is given in bytes: the four
    // bytes of bad and a space come first, making it byte 5.
    for (const auto& c : refused) {
        error.clear();
        EXPECT_FALSE(ClientText(c.text, Encoding::kUtf8, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// Line ends, tab, 0x1A and 0x7F are refused with the text quoted and escaped, under Windows-1252
// as well as UTF-8. Positions count characters, so 0x1A after a two-byte letter is character 2. A
// character outside Windows-1252 still gets the conversion error.
TEST(SingleLineClientText, AControlCharacterIsRefusedByNameAndPlace) {
    const struct {
        const char* text;
        Encoding encoding;
        const char* error;  // empty: taken as it is
    } cases[] = {
        {"Bob", Encoding::kUtf8, ""},
        {"caf\xC3\xA9 \xE2\x82\xAC", Encoding::kUtf8, ""},
        {"Bob\nAnn", Encoding::kUtf8,
         "the text \"Bob\\nAnn\" holds a line break (U+000A, line feed) at character 4; it goes "
         "on one line of the client: nothing was sent"},
        {"hi\r", Encoding::kUtf8, "holds a line break (U+000D, carriage return) at character 3"},
        {"a\tb", Encoding::kWindows1252, "\"a\\tb\" holds a tab (U+0009) at character 2"},
        {"\xC3\xA9\x1A", Encoding::kUtf8,
         "the text \"\xC3\xA9\\x1A\" holds the control character U+001A at character 2"},
        {"del\x7F", Encoding::kUtf8, "holds the control character U+007F at character 4"},
        {"snow \xE2\x98\x83", Encoding::kUtf8, "the character U+2603"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto text = SingleLineClientText(c.text, c.encoding, error);
        if (*c.error == '\0') {
            EXPECT_TRUE(text) << c.text << ": " << error;
        } else {
            EXPECT_FALSE(text) << c.text;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

// On Windows the arguments come as UTF-16, converted to UTF-8; the parser gets them in
// the encoding the tool reads: Windows-1252 unless --encoding asks for UTF-8.
TEST(ArgumentsForParser, Windows1252UnlessUtf8IsAskedFor) {
    using Words = std::vector<std::string>;
    // Without --encoding, every argument is converted from UTF-8 to Windows-1252 before parsing.
    std::string error;
    EXPECT_EQ(ArgumentsForParser({"room", "say", "caf\xC3\xA9 \xE2\x82\xAC"}, error),
              (Words{"room", "say", "caf\xE9 \x80"}));
    // --encoding utf-8 after the command words, or --encoding=utf8 before them, leaves the
    // arguments exactly as they are.
    for (const Words& utf8 : {Words{"room", "say", "--encoding", "utf-8", "\xE2\x98\x83"},
                              Words{"--encoding=utf8", "room", "say", "\xE2\x98\x83"}}) {
        EXPECT_EQ(ArgumentsForParser(utf8, error), utf8);
    }
    const auto refused =
        ArgumentsForParser({"room", "say", "snow \xE2\x98\x83 and \xC4\x81 and \xC5\x91"}, error);
    // The error names the argument by its 1-based position and quotes it before the conversion
    // error; as with ClientText, only the first unwritable character is named.
    EXPECT_FALSE(refused);
    EXPECT_EQ(error.rfind("argument 3 (\"snow \xE2\x98\x83 and \xC4\x81 and \xC5\x91\"): the "
                          "character U+2603 \"\xE2\x98\x83\" at character 6 cannot be written",
                          0),
              0u)
        << error;
    // Naming cp1252 explicitly converts, and refuses, just as giving no encoding does.
    EXPECT_FALSE(ArgumentsForParser({"room", "say", "--encoding", "cp1252", "\xC4\x81"}, error));
}

TEST(ClientTextOfFile, LinesOfAFileAsTheClientHoldsThem) {
    const std::string path = testing::TempDir() + "lumivex_client_text_test.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << "first line\nsecond \xC3\xA9\n";
    }
    std::string error;
    // The final LF is dropped and the inner one becomes CR LF.
    EXPECT_EQ(ClientTextOfFile(path, Encoding::kUtf8, error), "first line\r\nsecond \xE9");
    std::remove(path.c_str());
    EXPECT_FALSE(ClientTextOfFile(path, Encoding::kUtf8, error));
    EXPECT_EQ(error, "cannot read " + path);
}

// What Notepad saves: a UTF-8 byte-order mark, then UTF-8, whatever the encoding says.
// Every byte is read, a Ctrl-Z (0x1A) among them.
TEST(ClientTextOfFile, AUtf8MarkMeansUtf8AndEveryByteIsRead) {
    const std::string path = testing::TempDir() + "lumivex_client_text_mark.txt";
    const struct {
        std::string content;
        Encoding encoding;
        std::string text;
    } cases[] = {
        {"\xEF\xBB\xBF" "caf\xC3\xA9\r\n", Encoding::kWindows1252, "caf\xE9"},
        {"\xEF\xBB\xBF" "caf\xC3\xA9\nsecond", Encoding::kUtf8, "caf\xE9\r\nsecond"},
        {"caf\xE9", Encoding::kWindows1252, "caf\xE9"},  // no mark: as the encoding says
        {"one\x1Atwo\nthree", Encoding::kWindows1252, "one\x1Atwo\r\nthree"},
    };
    // Each case overwrites the same file, which is removed once after the loop.
    for (const auto& c : cases) {
        {
            std::ofstream out(path, std::ios::binary);
            out << c.content;
        }
        std::string error;
        EXPECT_EQ(ClientTextOfFile(path, c.encoding, error), c.text) << error;
    }
    std::remove(path.c_str());
}

// Lines that each go on one line of the client: a control character inside one is named
// with its line and character.
TEST(ClientLinesOfFile, AControlCharacterInALineIsRefused) {
    // Errors start with the path and the 1-based line number, then quote the line with its control
    // characters escaped. LF and CR LF lines both pass and are joined by CR LF.
    const std::string path = testing::TempDir() + "lumivex_client_lines.txt";
    const struct {
        std::string content;
        std::string text;   // empty: refused
        std::string error;
    } cases[] = {
        {"one\r\ntwo\nthree\n", "one\r\ntwo\r\nthree", ""},
        {"one\ntw\x1Ao\nthree", "", path + ": line 2, \"tw\\x1Ao\" holds the control character "
                                           "U+001A at character 3"},
        {"a\tb", "", path + ": line 1, \"a\\tb\" holds a tab (U+0009) at character 2"},
    };
    for (const auto& c : cases) {
        {
            std::ofstream out(path, std::ios::binary);
            out << c.content;
        }
        std::string error;
        const auto lines = ClientLinesOfFile(path, Encoding::kUtf8, error);
        if (c.text.empty()) {
            EXPECT_FALSE(lines);
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        } else {
            EXPECT_EQ(lines, c.text) << error;
        }
    }
    std::remove(path.c_str());
}

TEST(ClientTextOfFile, UnicodeFilesAndZeroBytesAreRefusedByName) {
    const std::string path = testing::TempDir() + "lumivex_client_text_utf16.txt";
    // The std::string(pointer, length) form keeps the embedded zero bytes, which a plain literal
    // would cut off at the first one.
    const struct {
        std::string content;
        std::string error;
    } cases[] = {
        {std::string("\xFF\xFEH\0i\0", 6),
         path + ": the input is UTF-16 (it starts with a UTF-16 byte-order mark); save it as "
                "UTF-8 or ANSI and try again"},
        {std::string("H\0i\0", 4), path + ": the input holds a zero byte at byte 2"},
    };
    // With the mark, the whole file is refused as UTF-16; without it, the first zero byte is
    // reported by its 1-based byte position, here byte 2 after the H.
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
