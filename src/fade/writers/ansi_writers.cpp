// Terminals and Discord, both ESC [ ... m. A terminal run starts from a reset and names
// all it needs (as --show has always drawn), in 24-bit colour or the nearest of the
// xterm palette, and the line ends with a reset. Discord knows bold, underline and eight
// foregrounds inside an "ansi" code block; a run there names only what changed, and
// resets first when something must switch off.
#include <string>
#include <string_view>

#include "fade/writers/dialect.h"
#include "fade/writers/nearest_color.h"
#include "fade/writers/runs.h"

namespace lumivex {
namespace {

constexpr std::string_view kSgrStyles[4] = {";1", ";3", ";4", ";9"};

void AppendNumber(std::string& out, unsigned value) { out += std::to_string(value); }

template <typename KeyOf, typename PutColor>
void WriteTerminal(const StyledLine& line, std::string& out, KeyOf&& key_of, PutColor&& put_color) {
    ForEachRun(line, kFontStyles, key_of,
               [&](std::size_t begin, std::size_t end, std::uint32_t key, CharacterStyle style) {
                   out += "\x1b[0";
                   for (int i = 0; i < 4; ++i) {
                       if (style & kStyleOrder[i]) out += kSgrStyles[i];
                   }
                   if (key != kNoColorKey) put_color(out, key);
                   out += 'm';
                   AppendHarmless(out, line.text, begin, end);
               });
    if (line.size() > 0) out += "\x1b[0m";
}

}  // namespace

void WriteAnsi(const StyledLine& line, std::string& out) {
    WriteTerminal(line, out, ExactColor{}, [](std::string& to, std::uint32_t rgb) {
        to += ";38;2;";
        AppendNumber(to, static_cast<unsigned>(RedOf(rgb)));
        to += ';';
        AppendNumber(to, static_cast<unsigned>(GreenOf(rgb)));
        to += ';';
        AppendNumber(to, static_cast<unsigned>(BlueOf(rgb)));
    });
}

void WriteAnsi256(const StyledLine& line, std::string& out) {
    NearestColor nearest(XtermColors());
    WriteTerminal(
        line, out, [&](Rgb rgb) { return static_cast<std::uint32_t>(16 + nearest.IndexOf(rgb)); },
        [](std::string& to, std::uint32_t number) {
            to += ";38;5;";
            AppendNumber(to, number);
        });
}

void WriteDiscord(const StyledLine& line, std::string& out) {
    NearestColor nearest(DiscordColors());
    out += "```ansi\n";
    std::uint32_t colour = kNoColorKey;
    CharacterStyle styles = 0;
    constexpr CharacterStyle kShown = kBold | kUnderline;
    ForEachRun(
        line, kShown, [&](Rgb rgb) { return static_cast<std::uint32_t>(nearest.IndexOf(rgb)); },
        [&](std::size_t begin, std::size_t end, std::uint32_t key, CharacterStyle style) {
            std::string codes;
            const bool reset = (styles & ~style) != 0 || (colour != kNoColorKey && key == kNoColorKey);
            if (reset) {
                codes += "0;";
                colour = kNoColorKey;
                styles = 0;
            }
            if ((style & kBold) && !(styles & kBold)) codes += "1;";
            if ((style & kUnderline) && !(styles & kUnderline)) codes += "4;";
            if (key != kNoColorKey && key != colour) codes += std::to_string(30 + key) + ";";
            if (!codes.empty()) {
                codes.pop_back();  // the last ";"
                out += "\x1b[";
                out += codes;
                out += 'm';
            }
            colour = key;
            styles = style;
            AppendHarmless(out, line.text, begin, end);
        });
    out += "\n```";
}

}  // namespace lumivex
