// The input's encoding apart from the output's, and what is said about bad lines.
#include "fades/input_lines.h"

#include <gtest/gtest.h>

namespace lumivex::cli {
namespace {

TEST(DecodeInputLine, EachEncoding) {
    constexpr TextEncoding kUtf8 = TextEncoding::kUtf8;
    struct Case {
        const char* what;
        std::string line;
        InputEncoding encoding;
        bool first_line;
        std::optional<std::string> text;  // as `as` says
        std::string error_says;
        TextEncoding as = TextEncoding::kWindows1252;  // the chat format's
    };
    const Case cases[] = {
        {"utf-8", "caf\xC3\xA9", InputEncoding::kUtf8, false, "caf\xE9", ""},
        {"auto, utf-8", "caf\xC3\xA9", InputEncoding::kAuto, false, "caf\xE9", ""},
        {"windows-1252", "caf\xE9", InputEncoding::kWindows1252, false, "caf\xE9", ""},
        {"auto, not utf-8", "caf\xE9", InputEncoding::kAuto, false, std::nullopt,
         "byte 4 is not); if it is Windows-1252, say --input-encoding windows-1252"},
        {"utf-8, not utf-8", "caf\xE9", InputEncoding::kUtf8, false, std::nullopt, "byte 4"},
        {"mark, auto", "\xEF\xBB\xBFhi", InputEncoding::kAuto, true, "hi", ""},
        {"mark, utf-8", "\xEF\xBB\xBFhi", InputEncoding::kUtf8, true, "hi", ""},
        {"mark on a later line is a character", "\xEF\xBB\xBFhi", InputEncoding::kAuto, false,
         std::nullopt, ""},
        {"mark alone", "\xEF\xBB\xBF", InputEncoding::kAuto, true, "", ""},
        // The chat format names what its code page cannot hold, by character, and points
        // to the formats that take it.
        {"chat, outside 1252", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", InputEncoding::kAuto, false,
         std::nullopt,
         "the character \"\xC5\xBC\" (U+017C) at character 3 cannot be written in Windows-1252, "
         "the chat client's code page; the chat format is held to it, every other --format"},
        {"chat, combining", "e\xCC\x81", InputEncoding::kUtf8, false, std::nullopt,
         "U+0301 (invisible or combining) at character 1"},
        {"chat, zero byte", std::string("a\0b", 3), InputEncoding::kUtf8, false, std::nullopt,
         "zero byte at byte 2"},
        // Every other format: UTF-8 as it came, Windows-1252 converted into it.
        {"utf-8 text", "Za\xC5\xBC\xF0\x9F\x98\x80", InputEncoding::kAuto, false,
         "Za\xC5\xBC\xF0\x9F\x98\x80", "", kUtf8},
        {"windows-1252 to utf-8", "caf\xE9 \x80", InputEncoding::kWindows1252, false,
         "caf\xC3\xA9 \xE2\x82\xAC", "", kUtf8},
        {"utf-8, mark dropped", "\xEF\xBB\xBF\xC5\x99", InputEncoding::kAuto, true, "\xC5\x99", "",
         kUtf8},
        {"utf-8, mark on a later line kept", "\xEF\xBB\xBFx", InputEncoding::kAuto, false,
         "\xEF\xBB\xBFx", "", kUtf8},
        {"utf-8 target, not utf-8", "caf\xE9", InputEncoding::kAuto, false, std::nullopt,
         "byte 4 is not); if it is Windows-1252", kUtf8},
        {"utf-8 target, utf-8 asked, not utf-8", "ab\xC0\xBC", InputEncoding::kUtf8, false,
         std::nullopt, "not valid UTF-8 at byte 3", kUtf8},
        {"utf-8 target, zero byte", std::string("a\0", 2), InputEncoding::kWindows1252, false,
         std::nullopt, "zero byte at byte 2", kUtf8},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto text = DecodeInputLine(c.line, c.encoding, c.first_line, c.as, error);
        EXPECT_EQ(text, c.text) << c.what << ": " << error;
        EXPECT_NE(error.find(c.error_says), std::string::npos) << c.what << ": " << error;
    }
    EXPECT_EQ(InputEncodingNamed("windows-1252"), InputEncoding::kWindows1252);
    EXPECT_EQ(InputEncodingNamed("latin1"), std::nullopt);
    EXPECT_EQ(BadLineNamed("keep"), BadLine::kKeep);
    EXPECT_EQ(BadLineNamed("ignore"), std::nullopt);
}

TEST(AppendKeptLine, ControlCharactersButTabsAsQuestionMarks) {
    std::string out = "x";
    AppendKeptLine(std::string("a\tb\x1b[1m\x7F\0\xE9", 10), out);
    EXPECT_EQ(out, "xa\tb?[1m??\xE9");
}

TEST(BadLineReport, TheFirstFewInFullThenOneSummary) {
    struct Case {
        BadLine policy;
        std::size_t bad;
        std::string summary;
    };
    const Case cases[] = {
        {BadLine::kSkip, 0, ""},
        {BadLine::kSkip, 3, ""},
        {BadLine::kSkip, 4, "1 more bad line skipped, from line 8 to line 8 (4 in all)"},
        {BadLine::kKeep, 571928,
         "571925 more bad lines kept without colour, from line 8 to line 1143856 (571928 in "
         "all)"},
    };
    for (const Case& c : cases) {
        BadLineReport report(c.policy);
        std::size_t said = 0;
        for (std::size_t i = 1; i <= c.bad; ++i) {
            const auto message = report.Note(2 * i, "line " + std::to_string(2 * i) + ": bad");
            if (message) {
                ++said;
                EXPECT_EQ(message->rfind("line " + std::to_string(2 * i) + ": bad (", 0), 0u);
            }
        }
        EXPECT_EQ(said, std::min(c.bad, BadLineReport::kSaidInFull));
        EXPECT_EQ(report.count(), c.bad);
        EXPECT_EQ(report.Summary(), c.summary);
    }
}

}  // namespace
}  // namespace lumivex::cli
