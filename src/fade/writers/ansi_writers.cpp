// Terminals and Discord, both ESC [ ... m. A terminal run starts from a reset and names
// all it needs (as --show has always drawn), in 24-bit colour or the nearest of the
// xterm palette, and the line ends with a reset. Discord knows bold, underline and eight
// foregrounds inside an "ansi" code block; a run there names only what changed, and
// resets first when something must switch off.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "fade/writers/dialect.h"
#include "fade/writers/nearest_color.h"
#include "fade/writers/run_writer.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

constexpr char kSgrStyles[4] = {'1', '3', '4', '9'};

// ";" and the decimal digits of 0 to 255, ready to copy: a terminal escape names three.
struct DecimalTable {
    char text[256][4];
    std::uint8_t length[256];
};
constexpr DecimalTable kDecimals = [] {
    DecimalTable table{};
    for (int value = 0; value < 256; ++value) {
        auto& text = table.text[value];
        std::uint8_t n = 0;
        text[n++] = ';';
        if (value >= 100) text[n++] = static_cast<char>('0' + value / 100);
        if (value >= 10) text[n++] = static_cast<char>('0' + value / 10 % 10);
        text[n++] = static_cast<char>('0' + value % 10);
        table.length[value] = n;
    }
    return table;
}();

// Writes ";" and the number at `at`; returns the end.
char* PutNumber(char* at, unsigned value) {
    std::memcpy(at, kDecimals.text[value], 4);
    return at + kDecimals.length[value];
}

// A run's escape: "\x1b[0", up to four styles, the colour (at most ";38;2;255;255;255")
// and "m", at most 32 bytes, then the run's characters.
constexpr std::size_t kLongestEscape = 32;

// The escape's opening for each set of font styles: "\x1b[0" and ";1" ";3" ";4" ";9" as
// the styles are on, at most 11 bytes, kept in 16 so that it goes out in one store.
struct StylePrefix {
    char text[16];
    std::uint8_t length;
};
constexpr auto kStylePrefixes = [] {
    std::array<StylePrefix, 16> prefixes{};
    for (std::size_t style = 0; style < prefixes.size(); ++style) {
        StylePrefix& prefix = prefixes[style];
        std::uint8_t n = 0;
        prefix.text[n++] = '\x1b';
        prefix.text[n++] = '[';
        prefix.text[n++] = '0';
        for (int i = 0; i < 4; ++i) {
            if (style & kStyleOrder[i]) {
                prefix.text[n++] = ';';
                prefix.text[n++] = kSgrStyles[i];
            }
        }
        prefix.length = n;
    }
    return prefixes;
}();
static_assert(kFontStyles == 15, "the prefixes are indexed by the four font styles");

// A terminal run: its escape from a reset (the style's opening, the colour, "m") and its
// characters with control characters shown as "?"; the line ends with a reset.
template <typename KeyOf, typename PutColor>
void WriteTerminal(const StyledLine& line, std::string& out, KeyOf&& key_of, PutColor&& put_color) {
    OutputCursor cursor(out);
    WriteRuns(
        line, cursor, kFontStyles, RunBounds{kLongestEscape, 1}, key_of,
        [&](char* at, std::uint32_t key, CharacterStyle style) {
            const StylePrefix& prefix = kStylePrefixes[style];
            std::memcpy(at, prefix.text, sizeof prefix.text);
            at += prefix.length;
            if (key != kNoColorKey) at = put_color(at, key);
            *at++ = 'm';
            return at;
        },
        [](char* at, std::uint32_t, CharacterStyle) { return at; }, HarmlessText{});
    if (line.size() > 0) cursor.WrittenTo(Put(cursor.Room(4), "\x1b[0m"));
}

}  // namespace

void WriteAnsi(const StyledLine& line, std::string& out) {
    WriteTerminal(line, out, ExactColor{}, [](char* at, std::uint32_t rgb) {
        std::memcpy(at, ";38;2\0\0\0", 8);  // one store; the numbers write over the rest
        at = PutNumber(at + 5, static_cast<unsigned>(RedOf(rgb)));
        at = PutNumber(at, static_cast<unsigned>(GreenOf(rgb)));
        return PutNumber(at, static_cast<unsigned>(BlueOf(rgb)));
    });
}

void WriteAnsi256(const StyledLine& line, std::string& out) {
    NearestColor nearest(XtermColors());
    WriteTerminal(
        line, out, [&](Rgb rgb) { return static_cast<std::uint32_t>(16 + nearest.IndexOf(rgb)); },
        [](char* at, std::uint32_t number) {
            std::memcpy(at, ";38;5\0\0\0", 8);  // one store; the number writes over the rest
            return PutNumber(at + 5, number);
        });
}

void WriteDiscord(const StyledLine& line, std::string& out) {
    NearestColor nearest(DiscordColors());
    OutputCursor cursor(out, line.size() * 21 + 8);
    cursor.WrittenTo(Put(cursor.Room(8), "```ansi\n"));
    std::uint32_t colour = kNoColorKey;
    CharacterStyle styles = 0;
    constexpr CharacterStyle kShown = kBold | kUnderline;
    ForEachRun(
        line, kShown, [&](Rgb rgb) { return static_cast<std::uint32_t>(nearest.IndexOf(rgb)); },
        [&](std::size_t begin, std::size_t end, std::uint32_t key, CharacterStyle style) {
            char* at = cursor.Room(16 + (end - begin));  // "\x1b[0;1;4;3Nm" and the text
            char codes[12];
            char* code = codes;
            const bool reset = (styles & ~style) != 0 || (colour != kNoColorKey && key == kNoColorKey);
            if (reset) {
                code = Put(code, "0;");
                colour = kNoColorKey;
                styles = 0;
            }
            if ((style & kBold) && !(styles & kBold)) code = Put(code, "1;");
            if ((style & kUnderline) && !(styles & kUnderline)) code = Put(code, "4;");
            if (key != kNoColorKey && key != colour) {
                *code++ = '3';
                *code++ = static_cast<char>('0' + key);
                *code++ = ';';
            }
            if (code != codes) {
                at = Put(at, "\x1b[");
                at = Put(at, std::string_view(codes, static_cast<std::size_t>(code - codes) - 1));
                *at++ = 'm';  // in place of the last ";"
            }
            colour = key;
            styles = style;
            cursor.WrittenTo(PutHarmless(at, line.text, begin, end));
        });
    cursor.WrittenTo(Put(cursor.Room(4), "\n```"));
}

}  // namespace lumivex
