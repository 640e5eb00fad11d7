// The fade commands as a user runs them: lumivex-cli started as a process of its own,
// its output and exit status as a script sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "child_program.h"
#include "util/grapheme_clusters.h"

namespace lumivex::cli {
namespace {

using test_support::ChildOutput;
using test_support::RunProgram;

struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;       // what standard output must be, exactly ("*": not looked at)
    std::string err_says;  // a part of standard error ("": nothing at all)
    ChildOutput output = ChildOutput::kPipe;
};

std::string Html(const std::string& text) {
    return "<span style=\"color:#FF0000;\">" + text + "</span>\n";
}
std::string HtmlKeepingSpaces(const std::string& text) {
    return "<span style=\"white-space:pre-wrap\">" + Html(text).substr(0, Html(text).size() - 1) +
           "</span>\n";
}

const std::vector<std::string> kRed = {"--encoding", "utf-8", "--colors", "FF0000,FF0000"};
std::vector<std::string> Fade(const std::string& format, std::vector<std::string> more) {
    std::vector<std::string> arguments = {"fade", "--format", format};
    arguments.insert(arguments.end(), kRed.begin(), kRed.end());
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

template <std::size_t N>
void ExpectRuns(const Row (&rows)[N]) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto run = RunProgram(LUMIVEX_CLI_PROGRAM, row.arguments, row.input, row.output);
        EXPECT_EQ(run.status, row.status) << run.err;
        if (row.out != "*") {
            EXPECT_EQ(run.out, row.out);
        }
        if (row.err_says.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(row.err_says), std::string::npos) << run.err;
            EXPECT_EQ(Count(run.err, row.err_says), 1u) << run.err;  // said once, not per line
        }
    }
}

TEST(FadeProgram, TextIsTakenAsWritten) {
    const Row rows[] = {
        // No argument is read as a list.
        {"brackets", Fade("html", {"[SERVER RESTART]"}), "", 0, Html("[SERVER RESTART]"), ""},
        {"brackets with a comma", Fade("html", {"[Restart, 5 min]"}), "", 0,
         Html("[Restart, 5 min]"), ""},
        {"replace brackets", {"text", "--encoding", "utf-8", "replace", "[x]", "(x)", "see [x] here"},
         "", 0, "see (x) here\n", ""},
        // Tabs become spaces; other control characters are refused by name and place.
        {"tab", Fade("html", {"ab\tc"}), "", 0, HtmlKeepingSpaces("ab      c"), ""},
        {"tab size", Fade("bbcode", {"--tab-size", "4", "a\tb\tc"}), "", 0,
         "[color=#FF0000]a   b   c[/color]\n", ""},
        {"tab-separated log", Fade("irc", {}), "12345678\tx\n", 0,
         "\x03" "0412345678        x\n", ""},
        {"escape", Fade("irc", {"a\x1b[2Jb"}), "", 2, "",
         "the control character U+001B at character 2"},
        {"control on line 2", Fade("irc", {}), "ok\nx\x01y\n", 2, "*",
         "line 2: the text holds the control character U+0001 at character 2"},
        // The & form of Minecraft has no escape: a & that would read as a code is refused.
        {"ampersand code", Fade("minecraft", {"R&D"}), "", 2, "", "\"&D\" at character 2"},
        {"ampersand alone", Fade("minecraft", {"Tom & Jerry"}), "", 0,
         "&#FF0000Tom & Jerry\n", ""},
        {"ampersand in minimessage", Fade("minimessage", {"R&D"}), "", 0, "<#FF0000>R&D\n", ""},
        {"ampersand in html", Fade("html", {"R&D"}), "", 0, Html("R&amp;D"), ""},
        // Discord: what it cannot show is said, and ``` cannot close the block.
        {"discord italic", Fade("discord", {"--style", "italic"}), "a\nb\n", 0, "*",
         "left out: italic"},
        {"discord wave", Fade("discord", {"--wavy", "hi"}), "", 0, "*", "left out: the wave"},
        {"discord fence", Fade("discord", {"x```y"}), "", 0,
         "```ansi\n\x1b[31mx``\xE2\x80\x8B`y\n```\n", "zero-width space"},
        {"discord fence in windows-1252",
         {"fade", "--format", "discord", "--encoding", "windows-1252", "--colors", "FF0000,FF0000",
          "x```y"},
         "", 2, "",
         "--encoding utf-8"},
        // HTML keeps every space; a line without such spaces is as before.
        {"html double space", Fade("html", {"a  b"}), "", 0, HtmlKeepingSpaces("a  b"), ""},
        {"html edge spaces", Fade("html", {" a "}), "", 0, HtmlKeepingSpaces(" a "), ""},
        {"html single space", Fade("html", {"a b"}), "", 0, Html("a b"), ""},
        // Format names ignore case.
        {"format case", Fade("Discord", {"x"}), "", 0, "```ansi\n\x1b[31mx\n```\n", ""},
        {"format upper case", Fade("HTML", {"x"}), "", 0, Html("x"), ""},
        // A write that fails is a failure, whether the text was an argument or not.
        {"full output", Fade("irc", {"x"}), "", 1, "", "cannot write the output",
         ChildOutput::kFull},
        {"closed output", Fade("irc", {"x"}), "", 1, "", "cannot write the output",
         ChildOutput::kClosed},
        {"full output, standard input", Fade("irc", {}), "x\n", 1, "", "cannot write the output",
         ChildOutput::kFull},
        // Smaller things.
        {"max length 0", Fade("irc", {"--max-length", "0", "x"}), "", 2, "",
         "--max-length: give a whole number of 1 or more, not \"0\""},
        {"bold flag", {"fade", "--bold", "x"}, "", 2, "", "no --bold option: write --style bold"},
        {"underline flag", {"fade", "--underline", "x"}, "", 2, "", "write --style underline"},
        // The README's example turns its text over.
        {"upside-down", {"text", "--encoding", "utf-8", "upside-down", "up/down, left_right"}, "",
         0, "up\\down' left\xC2\xAFright\n", ""},
    };
    ExpectRuns(rows);
}

TEST(FadeProgram, ABadLineAmongMany) {
    const std::vector<std::string> irc = Fade("irc", {});
    std::vector<std::string> skip = irc, keep = irc;
    skip.insert(skip.end(), {"--on-bad-line", "skip"});
    keep.insert(keep.end(), {"--on-bad-line", "keep"});
    std::string ten_bad;
    for (int i = 0; i < 10; ++i) ten_bad += "bad\x01\n";
    std::vector<std::string> budget = Fade("minecraft", {"--max-length", "12", "--on-bad-line", "skip"});
    const Row rows[] = {
        {"stop, the default", irc, "one\nbad\x01\nthree\n", 2, "\x03" "04one\n",
         "line 2: the text holds the control character U+0001"},
        {"skip", skip, "one\nbad\x01\nthree\n", 0, "\x03" "04one\n\x03" "04three\n",
         "line 2: the text holds the control character U+0001 at character 4 (only tabs are "
         "taken, as spaces) (skipped)"},
        {"keep", keep, "one\nbad\x01\nthree\n", 0, "\x03" "04one\nbad?\n\x03" "04three\n",
         "(kept without colour)"},
        {"keep bytes that are not UTF-8", keep, "caf\xE9\nok\n", 0, "caf\xE9\n\x03" "04ok\n",
         "line 1: "},
        {"many bad lines, summarised", skip, "one\n" + ten_bad, 0, "\x03" "04one\n",
         "7 more bad lines skipped, from line 5 to line 11 (10 in all)"},
        {"over the budget, skipped", budget, "ab\nabcdefghijk\ncd\n", 0,
         "&#FF0000ab\n&#FF0000cd\n", "line 2: the line does not fit"},
        // The input's encoding apart from the output's.
        {"windows-1252 found out", Fade("irc", {"--input-encoding", "auto"}), "ok\ncaf\xE9\n", 2,
         "\x03" "04ok\n", "line 2: the input is not UTF-8 (byte 4 is not); if it is "
                           "Windows-1252, say --input-encoding windows-1252"},
        {"windows-1252 in, utf-8 out", Fade("irc", {"--input-encoding", "windows-1252"}),
         "caf\xE9\n", 0, "\x03" "04caf\xC3\xA9\n", ""},
        {"a byte-order mark", Fade("irc", {"--input-encoding", "auto"}), "\xEF\xBB\xBFhi\n\xC3\xA9\n",
         0, "\x03" "04hi\n\x03" "04\xC3\xA9\n", ""},
        {"a byte-order mark, utf-8", Fade("irc", {}), "\xEF\xBB\xBFhi\n", 0, "\x03" "04hi\n", ""},
    };
    ExpectRuns(rows);
    // Many skipped lines are said in full only three times.
    const auto run = RunProgram(LUMIVEX_CLI_PROGRAM, skip, ten_bad);
    EXPECT_EQ(Count(run.err, "(skipped)"), 3u) << run.err;
}

// What people type today, in every script: each a line of its own.
struct Sample {
    const char* what;
    std::string text;
};
const Sample kSamples[] = {
    {"Polish", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84"},
    {"Czech", "P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88"},
    {"Turkish", "I\xC4\x9F" "d\xC4\xB1r \xC4\xB1l\xC4\xB1k"},
    {"Greek", "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1"},
    {"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80"},
    {"Chinese", "\xE4\xBD\xA0\xE5\xA5\xBD\xEF\xBC\x8C\xE4\xB8\x96\xE7\x95\x8C"},
    {"Japanese", "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF\xE4\xB8\x96\xE7\x95\x8C"},
    {"Arabic", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85"},
    {"Hebrew", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D"},
    {"grinning face", "hi \xF0\x9F\x98\x80!"},
    {"family", "a\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7" "b"},
    {"flag", "a\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7" "b"},
    {"skin tone", "a\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "b"},
    {"symbols", "\xE2\x98\x85 \xE2\x9C\xA8 \xE3\x80\x8E\xE3\x80\x8F"},
    {"small capitals", "\xE1\xB4\x84\xE1\xB4\x8F\xE1\xB4\x8F\xCA\x9F"},
    {"combining accent", "e\xCC\x81" "e\xCC\x81"},
};

// What a format wrote, with its codes taken out: the text, and the byte offsets in it at
// which a colour or style code stood.
struct Decoded {
    std::string text;
    std::vector<std::size_t> codes_at;
    std::vector<std::string> codes;
};

// Reads one line of a format back: html spans, ESC [ ... m (ansi, discord inside its
// block), IRC's 0x03 and two digits, Minecraft's &#RRGGBB.
Decoded DecodeWritten(const std::string& format, std::string written) {
    if (!written.empty() && written.back() == '\n') written.pop_back();
    if (format == "discord") written = written.substr(8, written.size() - 8 - 4);  // the block
    Decoded decoded;
    for (std::size_t i = 0; i < written.size();) {
        std::size_t end = i;
        if (format == "html" && written[i] == '<') {
            end = written.find('>', i) + 1;
        } else if ((format == "ansi" || format == "discord") && written[i] == '\x1b') {
            end = written.find('m', i) + 1;
        } else if (format == "irc" && written[i] == '\x03') {
            end = i + 3;
        } else if (format == "minecraft" && written.compare(i, 2, "&#") == 0) {
            end = i + 8;
        }
        if (end == i) {
            decoded.text.push_back(written[i++]);
            continue;
        }
        const std::string code = written.substr(i, end - i);
        if (code != "</span>" && code != "\x1b[0m") {
            decoded.codes_at.push_back(decoded.text.size());
            decoded.codes.push_back(code);
        }
        i = end;
    }
    return decoded;
}

// Every sample in every format that is UTF-8: the text comes out intact, every colour
// code stands between user-perceived characters (one colour per cluster), and the fade
// between two colours starts and ends on them.
TEST(FadeProgram, EveryScriptInEveryUtf8Format) {
    setenv("COLORTERM", "truecolor", 1);  // ansi in 24-bit colour: a colour per cluster
    for (const char* format : {"discord", "minecraft", "irc", "html", "ansi"}) {
        for (const Sample& sample : kSamples) {
            SCOPED_TRACE(std::string(format) + ", " + sample.what);
            const auto run = RunProgram(
                LUMIVEX_CLI_PROGRAM,
                {"fade", "--format", format, "--colors", "FF0000,0000FF", sample.text});
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            const Decoded decoded = DecodeWritten(format, run.out);
            EXPECT_EQ(decoded.text, sample.text) << run.out;
            const std::vector<std::size_t> boundaries = GraphemeClusterBoundaries(sample.text);
            for (const std::size_t at : decoded.codes_at) {
                EXPECT_TRUE(std::find(boundaries.begin(), boundaries.end(), at) !=
                            boundaries.end())
                    << "a code inside a character, at byte " << at << ": " << run.out;
            }
            const std::size_t clusters = boundaries.size() - 1;
            if (std::string(format) == "html" || std::string(format) == "ansi" ||
                std::string(format) == "minecraft") {
                // Every colour of the fade is written: one code per cluster.
                EXPECT_EQ(decoded.codes.size(), clusters) << run.out;
                const bool html = std::string(format) == "html";
                const bool ansi = std::string(format) == "ansi";
                const std::string first = html ? "FF0000" : ansi ? "255;0;0m" : "FF0000";
                const std::string last = html ? "0000FF" : ansi ? "0;0;255m" : "0000FF";
                ASSERT_FALSE(decoded.codes.empty());
                EXPECT_NE(decoded.codes.front().find(first), std::string::npos) << run.out;
                EXPECT_NE(decoded.codes.back().find(last), std::string::npos) << run.out;
            }
        }
    }
}

TEST(FadeProgram, ChatIsWindows1252AndSaysWhatItCannotHold) {
    const std::vector<std::string> chat = {"fade", "--encoding", "utf-8", "--colors",
                                           "FF0000,FF0000"};
    const auto with = [&chat](std::vector<std::string> more) {
        std::vector<std::string> arguments = chat;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    const Row rows[] = {
        // A Windows-1252 letter: the chat format as ever, its bytes converted for the terminal.
        {"Windows-1252 letter", with({"\xC3\xA9"}), "", 0, "<Font Color=#FF0000>\xC3\xA9\n", ""},
        {"letter outside it", with({"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"}), "", 2, "",
         "the character \"\xC5\xBC\" (U+017C) at character 3 cannot be written in Windows-1252, "
         "the chat client's code page; the chat format is held to it, every other --format"},
        {"combining accent", with({"ab" "e\xCC\x81"}), "", 2, "",
         "the character U+0301 (invisible or combining) at character 3"},
        {"zero-width joiner", with({"\xE2\x80\x8D"}), "", 2, "", "U+200D (invisible or combining)"},
        {"emoji after a family", with({"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9 \xF0\x9F\x98\x80"}),
         "", 2, "", "(U+1F468) at character 1"},
        {"on line 2", chat, "ok\n\xE2\x98\x85\n", 2, "*", "line 2: the character \"\xE2\x98\x85\" (U+2605)"},
        // --ends exact is for the other formats.
        {"ends exact in chat", with({"--ends", "exact", "ab"}), "", 2, "",
         "--ends exact goes with the other formats"},
    };
    ExpectRuns(rows);
}

TEST(FadeProgram, EndsExactOutsideChatClassicOnRequest) {
    const std::vector<std::string> two = {"--colors", "FF0000,0000FF"};
    const auto fade = [&two](std::vector<std::string> more) {
        std::vector<std::string> arguments = {"fade", "--format", "html"};
        arguments.insert(arguments.end(), two.begin(), two.end());
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    const auto span = [](const char* colour, const std::string& text) {
        return "<span style=\"color:#" + std::string(colour) + ";\">" + text + "</span>";
    };
    const Row rows[] = {
        {"exact, the default", fade({"abc"}), "", 0,
         span("FF0000", "a") + span("800080", "b") + span("0000FF", "c") + "\n", ""},
        {"classic", fade({"--ends", "classic", "abc"}), "", 0,
         span("AA0055", "a") + span("5500AA", "b") + span("0000FF", "c") + "\n",
         ""},
        {"exact by cluster", fade({"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7" "e\xCC\x81"}), "", 0,
         span("FF0000", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7") + span("0000FF", "e\xCC\x81") + "\n", ""},
        {"one character takes the first colour", fade({"x"}), "", 0, span("FF0000", "x") + "\n",
         ""},
        {"fewer characters than colours",
         {"fade", "--format", "html", "--colors", "FF0000,00FF00,0000FF,FFFFFF", "ab"}, "", 0,
         span("FF0000", "a") + span("FFFFFF", "b") + "\n", ""},
        {"announce exact", {"announce", "--format", "irc-hex", "ab"}, "", 0,
         "\x04" "000000a\x04" "00FFFFb\n", ""},
        {"chat unchanged", {"fade", "--colors", "FF0000,0000FF", "abc"}, "", 0,
         "<Font Color=#AA0055>a<Font Color=#5500AA>b<Font Color=#0000FF>c\n", ""},
    };
    ExpectRuns(rows);
}

TEST(FadeProgram, Utf8OutAndWindows1252OnRequest) {
    const Row rows[] = {
        // Windows-1252 input converted to UTF-8 for a UTF-8 format.
        {"windows-1252 in", {"fade", "--format", "html", "--colors", "FF0000,FF0000",
                             "--input-encoding", "windows-1252"},
         "caf\xE9 \x80\n", 0, Html("caf\xC3\xA9 \xE2\x82\xAC"), ""},
        // --encoding windows-1252 writes Windows-1252 when every character fits ...
        {"windows-1252 out", {"fade", "--format", "html", "--colors", "FF0000,FF0000",
                              "--encoding", "windows-1252", "caf\xE9"},
         "", 0, Html("caf\xE9"), ""},
        // ... and names the one that does not.
        {"windows-1252 out, emoji", {"fade", "--format", "html", "--colors", "FF0000,FF0000",
                                     "--encoding", "windows-1252", "--input-encoding", "utf-8",
                                     "a\xF0\x9F\x98\x80"},
         "", 2, "", "the character \"\xF0\x9F\x98\x80\" (U+1F600) at character 2 cannot be written "
                    "in Windows-1252, which --encoding windows-1252 asks for"},
        // Minecraft's section sign is UTF-8 where the line is.
        {"section sign", {"fade", "--format", "minecraft-section", "--colors", "FF0000,FF0000",
                          "\xC5\x99"},
         "", 0, "\xC2\xA7x\xC2\xA7" "f\xC2\xA7" "f\xC2\xA7" "0\xC2\xA7" "0\xC2\xA7" "0\xC2\xA7" "0\xC5\x99\n",
         ""},
        // Text operations keep every character whole, reversing by cluster.
        {"reverse by cluster", {"text", "reverse", "a\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7" "e\xCC\x81" "b"}, "", 0,
         "be\xCC\x81\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7" "a\n", ""},
        {"double by cluster", {"text", "double-letters", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "x"}, "", 0,
         "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "xx\n", ""},
        {"mirror by cluster", {"text", "mirror", "(\xC5\x99\xF0\x9F\x98\x80"}, "", 0,
         "\xF0\x9F\x98\x80\xC5\x99)\n", ""},
        {"replace beside an emoji", {"text", "replace", "a", "\xC3\xA9", "\xF0\x9F\x98\x80" "a\xE2\x98\x85"}, "", 0,
         "\xF0\x9F\x98\x80\xC3\xA9\xE2\x98\x85\n", ""},
        {"upside-down in Windows-1252 as before", {"text", "upside-down", "a_b"}, "", 0,
         "a\xC2\xAF" "b\n", ""},
    };
    ExpectRuns(rows);
}

TEST(FadeProgram, TheBudgetInTheChatsOwnCount) {
    const std::vector<std::string> two_colours = {"fade", "--encoding", "utf-8", "--colors",
                                                  "FF0000,0000FF", "--format", "minecraft"};
    const auto two = [&two_colours](std::vector<std::string> more) {
        std::vector<std::string> arguments = two_colours;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    std::string ten_lines;
    for (int i = 0; i < 10; ++i) ten_lines += "abcdefgh\n";
    const Row rows[] = {
        {"over the budget, with the numbers", Fade("minecraft", {"--max-length", "10", "abcdef"}),
         "", 1, "",
         "the line does not fit even in one colour: it needs 14 UTF-16 code units where "
         "--max-length allows 10 (as Minecraft counts); nothing written (--split writes it as "
         "several lines)"},
        {"only in one colour", two({"--max-length", "14", "abcdef"}), "", 0, "*",
         "fits only in one colour: 14 of the 14 UTF-16 code units --max-length allows (as "
         "Minecraft counts), where every character's own colour needs 54 UTF-16 code units; "
         "--split keeps the fade"},
        {"many lines widened, summed up", two({"--max-length", "40"}), ten_lines, 0, "*",
         "7 more lines fitted to the budget, from line 4 to line 10 (10 in all)"},
        {"split between words", Fade("minecraft", {"--max-length", "20", "--split",
                                                   "alpha beta gamma"}),
         "", 0, "&#FF0000alpha beta\n&#FF0000gamma\n",
         "split into 2 lines, as the whole line needs 24 UTF-16 code units where --max-length "
         "allows 20 (as Minecraft counts)"},
        {"split from standard input", Fade("minecraft", {"--max-length", "20", "--split"}),
         "alpha beta gamma\nok\n", 0, "&#FF0000alpha beta\n&#FF0000gamma\n&#FF0000ok\n",
         "line 1: split into 2 lines"},
        {"a character too long for a line", Fade("minecraft", {"--max-length", "8", "--split", "ab"}),
         "", 1, "",
         "a character does not fit a line of its own: \"a\" at character 1 in its colour needs 9 "
         "UTF-16 code units where --max-length allows 8 (as Minecraft counts); nothing written"},
        // IRC counts the line the server relays: here 21 bytes of prefix, command, channel
        // and CR LF, and a colour's 3.
        {"irc's relayed line", Fade("irc", {"--max-length", "35", "--split", "--irc-prefix",
                                            "n!u@h", "--irc-channel", "#c", "aaa bbb ccc ddd"}),
         "", 0, "\x03" "04aaa bbb ccc\n\x03" "04ddd\n", "split into 2 lines"},
        // Discord's block: 8 + a colour's 5 + the text's 5 + 4 code points, and the zero-width
        // space that keeps ``` from closing it.
        {"a fence broken over the budget", Fade("discord", {"--max-length", "22", "x```y"}), "",
         1, "",
         "with the zero-width spaces that keep the text's ``` from closing the code block, the "
         "line needs 23 code points where --max-length allows 22 (as Discord counts); nothing "
         "written"},
        {"a fence broken within the budget", Fade("discord", {"--max-length", "23", "x```y"}), "",
         0, "```ansi\n\x1b[31mx``\xE2\x80\x8B`y\n```\n", "zero-width space"},
        {"irc at the protocol's longest", Fade("irc", {"--max-length", "160", "abcdefghijklm"}),
         "", 1, "", "it needs 164 bytes where --max-length allows 160 (as IRC counts the line "
                    "the server relays, 148 of them its prefix, PRIVMSG, channel and CR LF)"},
    };
    ExpectRuns(rows);
}

TEST(FadeProgram, SplitLinesRunTheFadeOnAsOneLine) {
    // The chat client's markup, a tag per character: split at the space, each character
    // keeps the tag it had in the whole line.
    const std::vector<std::string> chat = {"fade", "--encoding", "windows-1252", "--colors",
                                           "FF0000,00FF00,0000FF", "--style", "bold"};
    auto whole_arguments = chat, split_arguments = chat;
    whole_arguments.push_back("ab cd ef");
    split_arguments.insert(split_arguments.end(), {"--max-length", "60", "--split", "ab cd ef"});
    const auto whole = RunProgram(LUMIVEX_CLI_PROGRAM, whole_arguments);
    const auto split = RunProgram(LUMIVEX_CLI_PROGRAM, split_arguments);
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_EQ(split.status, 0) << split.err;
    // Each line opens and closes the style itself.
    static const std::regex space_tag("<Font Color=#[0-9A-F]{6}> ");
    const std::string expected =
        std::regex_replace(whole.out.substr(0, whole.out.size() - 1), space_tag, "</b>\n<b>") + "\n";
    EXPECT_EQ(split.out, expected);
    EXPECT_EQ(Count(split.out, "\n"), 3u);
}

TEST(FadeProgram, HelpNamesEachChatsCount) {
    const auto help = RunProgram(LUMIVEX_CLI_PROGRAM, {"fade", "--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* says : {"UTF-16 code units (an emoji is 2)", "code points (an emoji 1",
                             "bytes of the line the server relays", "--split", "--irc-prefix",
                             "--irc-channel", "leaves 364 bytes"}) {
        EXPECT_NE(help.out.find(says), std::string::npos) << says;
    }
}

// As tail -f feeds it: each line is written out before the next comes in.
TEST(FadeProgram, EachLineComesOutBeforeTheNextArrives) {
    for (const char* command : {"fade", "announce", "text"}) {
        SCOPED_TRACE(command);
        std::vector<std::string> arguments = {command, "--encoding", "utf-8"};
        if (std::string(command) == "text") arguments.push_back("reverse");
        test_support::ChildProgram child(LUMIVEX_CLI_PROGRAM, arguments);
        ASSERT_TRUE(child.started());
        for (int i = 1; i <= 5; ++i) {
            const std::string line = "line " + std::to_string(i);
            ASSERT_TRUE(child.Write(line + "\n"));
            // Bounded: a program that holds the line back fails here, not by hanging.
            const auto out = child.ReadLine(std::chrono::seconds(30));
            ASSERT_TRUE(out.has_value()) << "nothing came for " << line << "; " << child.err();
            EXPECT_FALSE(out->empty());
        }
        EXPECT_EQ(child.Finish(std::chrono::seconds(30)), 0) << child.err();
    }
}

TEST(FadeProgram, HelpListsWhatItPromises) {
    const auto announce = RunProgram(LUMIVEX_CLI_PROGRAM, {"announce", "--help"});
    EXPECT_EQ(announce.status, 0);
    // --format says "see below": below, the formats.
    EXPECT_NE(announce.out.find("see below)"), std::string::npos);
    EXPECT_NE(announce.out.find("formats:\n  chat"), std::string::npos) << announce.out;
    EXPECT_NE(announce.out.find("minecraft-section"), std::string::npos);
    const auto max_length = RunProgram(LUMIVEX_CLI_PROGRAM, {"fade", "--max-length", "0", "x"});
    EXPECT_LT(max_length.err.size(), 200u) << max_length.err;  // no 309-digit range
}

}  // namespace
}  // namespace lumivex::cli
