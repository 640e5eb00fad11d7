#include "fades/terminal_render.h"

#include <gtest/gtest.h>

#include "fade/writers/dialect.h"

namespace lumivex::cli {
namespace {

TEST(RenderForTerminal, EachRunInItsColourAndStyle) {
    struct Case {
        std::string markup;
        ColorDepth depth;
        std::string drawn;
    };
    const Case cases[] = {
        {"", ColorDepth::kTrueColor, ""},
        {"<Font Color=#FF0033>h<Font Color=#3366FF>i", ColorDepth::kTrueColor,
         "\x1b[0;38;2;255;0;51mh\x1b[0;38;2;51;102;255mi\x1b[0m"},
        {"<Font Color=#FF0033>h<Font Color=#3366FF>i", ColorDepth::k256,
         "\x1b[0;38;5;197mh\x1b[0;38;5;63mi\x1b[0m"},
        {"<b><i><u><s><Font Color=#000000>x", ColorDepth::kTrueColor,
         "\x1b[0;1;3;4;9;38;2;0;0;0mx\x1b[0m"},
        // No colour tag: the terminal's own colour; closing tags switch styles off.
        {"<b>a</b>b", ColorDepth::k256, "\x1b[0;1ma\x1b[0mb\x1b[0m"},
        // Raised characters stay on the line; the tags themselves are not drawn.
        {"<Font Color=#FFFFFF><sup>a", ColorDepth::k256, "\x1b[0;38;5;231ma\x1b[0m"},
        // Text cannot drive the terminal: control characters show as "?".
        {"a\x1b[2Jb\x07", ColorDepth::kTrueColor, "\x1b[0ma?[2Jb?\x1b[0m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RenderForTerminal(c.markup, c.depth, Encoding::kUtf8), c.drawn) << c.markup;
    }
}

TEST(RenderForTerminal, TextInTheTerminalsEncoding) {
    EXPECT_EQ(RenderForTerminal("\xE9\x80", ColorDepth::k256, Encoding::kUtf8),
              "\x1b[0m\xC3\xA9\xE2\x82\xAC\x1b[0m");
    EXPECT_EQ(RenderForTerminal("\xE9\x80", ColorDepth::k256, Encoding::kWindows1252),
              "\x1b[0m\xE9\x80\x1b[0m");
}

TEST(RenderForTerminal, RowsOfTheTerminalsWidth) {
    EXPECT_EQ(RenderForTerminal("<Font Color=#FF0000>abc", ColorDepth::kTrueColor,
                                Encoding::kUtf8, 2),
              "\x1b[0;38;2;255;0;0mab\x1b[0m\n\x1b[0;38;2;255;0;0mc\x1b[0m");
    EXPECT_EQ(RenderForTerminal("<b>ab", ColorDepth::k256, Encoding::kUtf8, 0),
              "\x1b[0;1mab\x1b[0m");
}

// A UTF-8 styled line: each cluster (given as its text) in its colour, no style.
StyledLine Utf8Line(const std::vector<std::pair<std::string, Rgb>>& clusters) {
    StyledLine line;
    line.encoding = TextEncoding::kUtf8;
    for (const auto& [text, color] : clusters) {
        line.text += text;
        line.colors.insert(line.colors.end(), text.size(), color);
        line.styles.insert(line.styles.end(), text.size(), CharacterStyle{0});
    }
    return line;
}

TEST(DrawStyledLine, EachClusterWholeInItsColourAndItsColumns) {
    const std::string red = "\x1b[0;38;2;255;0;0m", blue = "\x1b[0;38;2;0;0;255m";
    const std::string emoji = "\xF0\x9F\x98\x80", accent = "\xCC\x81", han = "\xE4\xB8\xAD";
    const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
    const std::string no_break_space = "\xC2\xA0";
    struct Case {
        std::vector<std::pair<std::string, Rgb>> clusters;
        int columns;
        std::string drawn;
        const char* what;
    };
    const Case cases[] = {
        {{{"a", 0xFF0000}, {emoji, 0x0000FF}, {"e" + accent, 0xFF0000}}, 0,
         red + "a" + blue + emoji + red + "e" + accent + "\x1b[0m", "one look per cluster"},
        {{{accent, 0xFF0000}, {"x", 0xFF0000}}, 0,
         red + no_break_space + accent + "x\x1b[0m", "a mark alone stands on a no-break space"},
        {{{"a", 0xFF0000}, {"b", 0xFF0000}, {han, 0xFF0000}, {han, 0xFF0000}}, 4,
         red + "ab" + han + "\x1b[0m\n" + red + han + "\x1b[0m", "wide characters fill a row"},
        {{{"a", 0xFF0000}, {"b", 0xFF0000}, {han, 0x0000FF}}, 3,
         red + "ab\x1b[0m\n" + blue + han + "\x1b[0m", "a wide character is not cut at the edge"},
        {{{flag, 0xFF0000}, {"x", 0xFF0000}}, 2,
         red + flag + "\x1b[0m\n" + red + "x\x1b[0m", "a flag takes two columns"},
        {{{"\x1b", 0xFF0000}, {"[2J", 0xFF0000}}, 0, red + "?[2J\x1b[0m",
         "text cannot drive the terminal"},
        {{}, 0, "", "nothing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawStyledLine(Utf8Line(c.clusters), ColorDepth::kTrueColor, Encoding::kUtf8,
                                 c.columns),
                  c.drawn)
            << c.what;
    }
}

// Without rows to break, the drawing is what the ansi formats write for the line.
TEST(DrawStyledLine, AsTheAnsiFormatsWriteIt) {
    StyledLine line = StyledLine::Blank("fade me, all of it");
    for (std::size_t i = 0; i < line.size(); ++i) {
        line.colors[i] = MakeRgb(static_cast<int>(i * 14), 255 - static_cast<int>(i * 9), 90);
        line.styles[i] = i < 5 ? kBold : (i < 9 ? kItalic | kUnderline : kStrike);
    }
    EXPECT_EQ(DrawStyledLine(line, ColorDepth::kTrueColor, Encoding::kUtf8),
              WriteLine(line, Dialect::kAnsi));
    EXPECT_EQ(DrawStyledLine(line, ColorDepth::k256, Encoding::kUtf8),
              WriteLine(line, Dialect::kAnsi256));
}

TEST(NearestXterm256, CubeAndGreyRamp) {
    struct Case {
        int red, green, blue, index;
    };
    const Case cases[] = {
        {0, 0, 0, 16},         {255, 255, 255, 231}, {255, 0, 0, 196},   {0, 255, 0, 46},
        {0, 0, 255, 21},       {95, 135, 175, 67},   {128, 128, 128, 244}, {8, 8, 8, 232},
        {238, 238, 238, 255},  {50, 50, 50, 236},    {255, 153, 0, 208},   {51, 204, 51, 77},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearestXterm256(c.red, c.green, c.blue), c.index)
            << c.red << "," << c.green << "," << c.blue;
    }
}

TEST(ColorDepthOf, TwentyFourBitOnlyWhereAnnounced) {
    struct Case {
        std::string colorterm;
        ColorDepth depth;
    };
    const Case cases[] = {{"truecolor", ColorDepth::kTrueColor},
                          {"24bit", ColorDepth::kTrueColor},
                          {"", ColorDepth::k256},
                          {"yes", ColorDepth::k256},
                          {"TRUECOLOR ", ColorDepth::k256}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColorDepthOf({c.colorterm, "xterm-256color", false}), c.depth) << c.colorterm;
    }
}

TEST(ShouldRender, OnATerminalUnlessForcedOrRefused) {
    const TerminalEnvironment plain{"", "xterm", false};
    const TerminalEnvironment dumb{"", "dumb", false};
    const TerminalEnvironment no_color{"truecolor", "xterm", true};
    struct Case {
        ShowMode mode;
        bool terminal;
        TerminalEnvironment environment;
        bool render;
    };
    const Case cases[] = {
        {ShowMode::kNever, true, plain, false},     {ShowMode::kAuto, true, plain, true},
        {ShowMode::kAuto, false, plain, false},     {ShowMode::kAlways, false, plain, true},
        {ShowMode::kAuto, true, dumb, false},       {ShowMode::kAuto, true, no_color, false},
        {ShowMode::kAlways, false, no_color, true}, {ShowMode::kAlways, true, dumb, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShouldRender(c.mode, c.terminal, c.environment), c.render)
            << static_cast<int>(c.mode) << " " << c.terminal << " " << c.environment.term;
    }
}

}  // namespace
}  // namespace lumivex::cli
