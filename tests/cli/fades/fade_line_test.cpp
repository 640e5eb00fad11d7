#include "fades/fade_line.h"

#include <gtest/gtest.h>

#include "fade_options_of.h"

namespace lumivex::cli {
namespace {

// A line of standard input (numbered) through the fade: what is written, or the refusal
// naming the line, and whether it was over the budget.
TEST(LineFader, WritesOrRefusesEachLine) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
        bool faded;
        std::string written_or_error;
        bool over_budget;
    };
    const std::vector<Case> cases = {
        {{"fade", "--format", "bbcode", "--colors", "FF0000,FF0000"}, "ab", true,
         "[color=#FF0000]ab[/color]", false},
        // Windows-1252 text read as UTF-8 and written back as UTF-8.
        {{"fade", "--format", "bbcode", "--colors", "FF0000,FF0000"}, "\xC3\xA9", true,
         "[color=#FF0000]\xC3\xA9[/color]", false},
        // Tabs become spaces before the fade.
        {{"fade", "--format", "bbcode", "--colors", "FF0000,FF0000", "--tab-size", "2"}, "a\tb",
         true, "[color=#FF0000]a b[/color]", false},
        {{"fade"}, "a\x01", false, "line 3: ", false},
        {{"fade"}, "a\xFF", false, "line 3: the input is not UTF-8 (byte 2 is not)", false},
        {{"fade", "--format", "minecraft"}, "R&D", false, "line 3: ", false},
        {{"fade", "--format", "html", "--max-length", "3"}, "abcdef", false,
         "line 3: the line does not fit even in one colour: it needs 42 code points where "
         "--max-length allows 3",
         true},
        // --split writes the pieces as lines of their own.
        {{"fade", "--format", "bbcode", "--colors", "FF0000,FF0000", "--max-length", "30",
          "--split"},
         "abcdefghijkl", true, "[color=#FF0000]abcdefg[/color]\n[color=#FF0000]hijkl[/color]",
         false},
    };
    for (const Case& c : cases) {
        const FadeCommandOptions options = FadeCommandOptionsOf(c.arguments);
        const LineFadeSetup setup =
            SetupOfRun(options, Encoding::kUtf8, ColorDepth::kTrueColor, false);
        LineFader fader(options, setup, FadeLineBuilder(options, false));
        std::string out;
        EXPECT_EQ(fader.Fade(c.line, 3, out), c.faded) << c.line;
        if (c.faded) {
            EXPECT_EQ(out, c.written_or_error);
        } else {
            EXPECT_TRUE(fader.error().starts_with(c.written_or_error)) << fader.error();
            EXPECT_GT(fader.error().size(), std::string("line 3: ").size());
        }
        EXPECT_EQ(fader.over_budget(), c.over_budget) << c.line;
    }
}

// The text given as an argument names no line; a widened line is said once, as a note.
TEST(LineFader, ArgumentTextIsNotNumberedAndNotesAreTakenOnce) {
    const FadeCommandOptions options =
        FadeCommandOptionsOf({"fade", "--format", "minecraft", "--max-length", "40", "Hello, world"});
    LineFader fader(options, SetupOfRun(options, Encoding::kUtf8, ColorDepth::kTrueColor, false),
                    FadeLineBuilder(options, false));
    std::string out;
    ASSERT_TRUE(fader.Fade(*options.text, 1, out));
    EXPECT_LE(out.size(), 40u);
    const auto notes = fader.TakeNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with("widened to ")) << notes[0];
    EXPECT_TRUE(fader.TakeNotes().empty());
    EXPECT_FALSE(fader.Fade("\x01", 1, out));
    EXPECT_TRUE(fader.error().starts_with("the text holds the control character U+0001"))
        << fader.error();
}

// The run's encodings: --encoding wins; else the terminal's, read line by line (auto)
// unless the terminal is Windows-1252.
TEST(SetupOfRun, ChoosesTheEncodings) {
    struct Case {
        std::vector<std::string> arguments;
        Encoding terminal;
        Encoding output;
        InputEncoding input;
    };
    const std::vector<Case> cases = {
        {{"fade"}, Encoding::kUtf8, Encoding::kUtf8, InputEncoding::kAuto},
        {{"fade"}, Encoding::kWindows1252, Encoding::kWindows1252, InputEncoding::kWindows1252},
        {{"fade", "--encoding", "utf-8"}, Encoding::kWindows1252, Encoding::kUtf8,
         InputEncoding::kUtf8},
        {{"fade", "--input-encoding", "windows-1252"}, Encoding::kUtf8, Encoding::kUtf8,
         InputEncoding::kWindows1252},
    };
    for (const Case& c : cases) {
        const LineFadeSetup setup =
            SetupOfRun(FadeCommandOptionsOf(c.arguments), c.terminal, ColorDepth::k256, true);
        EXPECT_EQ(setup.encoding, c.output);
        EXPECT_EQ(setup.input_encoding, c.input);
        EXPECT_TRUE(setup.numbered);
        EXPECT_TRUE(setup.want_looks);
    }
}

}  // namespace
}  // namespace lumivex::cli
