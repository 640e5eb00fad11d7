#include "fades/terminal_render.h"

#include <cstdlib>

#include "fade/writers/nearest_color.h"
#include "fades/markup_looks.h"
#include "common/terminal_text.h"
#include "util/display_width.h"
#include "util/grapheme_clusters.h"
#include "util/windows1252.h"

namespace lumivex::cli {
namespace {

constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};

int CubeIndex(int channel) {
    if (channel < 48) return 0;
    if (channel < 115) return 1;
    return (channel - 35) / 40;
}

int SquaredDistance(int r1, int g1, int b1, int r2, int g2, int b2) {
    return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
}

int HexPair(std::string_view digits) {
    return static_cast<int>(std::strtol(std::string(digits).c_str(), nullptr, 16));
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// How one character is drawn: its colour (none: the terminal's own) as 24-bit and as
// an entry of the xterm palette, and its font styles.
struct TerminalLook {
    bool colored = false;
    int red = 0, green = 0, blue = 0;
    int palette = 0;  // 16 to 255
    bool bold = false, italic = false, underline = false, strike = false;
};

std::string SelectGraphicRendition(const TerminalLook& look, ColorDepth depth) {
    std::string sgr = "\x1b[0";
    if (look.bold) sgr += ";1";
    if (look.italic) sgr += ";3";
    if (look.underline) sgr += ";4";
    if (look.strike) sgr += ";9";
    if (look.colored) {
        if (depth == ColorDepth::kTrueColor) {
            sgr += ";38;2;" + std::to_string(look.red) + ";" + std::to_string(look.green) + ";" +
                   std::to_string(look.blue);
        } else {
            sgr += ";38;5;" + std::to_string(look.palette);
        }
    }
    return sgr + "m";
}

constexpr char kControlShown = '?';

// Lays characters out in rows of the terminal's width, as the terminal counts columns:
// a character that would not fit on the row starts the next one (a wide character is
// never cut at the edge), each row ends with a reset and the next names its look again.
// A character of no columns of its own (a combining mark alone) stands on a no-break
// space, so that it does not fall onto the character before it. With no width known
// (0), the line stays one row.
class TerminalRows {
public:
    TerminalRows(std::string& out, ColorDepth depth, Encoding encoding, int columns)
        : out_(out), depth_(depth), columns_(columns),
          no_break_space_(encoding == Encoding::kUtf8 ? "\xC2\xA0" : "\xA0") {}

    // One character: its bytes in the terminal's encoding and its columns.
    void Add(std::string_view text, int width, const TerminalLook& look) {
        const int taken = width == 0 ? 1 : width;
        if (columns_ > 0 && used_ > 0 && used_ + taken > columns_) {
            out_ += "\x1b[0m\n";
            used_ = 0;
            named_ = false;
        }
        // Looks that differ only where this depth cannot tell share one escape.
        escape_ = SelectGraphicRendition(look, depth_);
        if (!named_ || escape_ != named_escape_) {
            out_ += escape_;
            named_escape_.swap(escape_);
            named_ = true;
        }
        if (width == 0) out_ += no_break_space_;
        out_ += text;
        used_ += taken;
        any_ = true;
    }

    // Ends the line with a reset (nothing for an empty line); no line feed.
    void Finish() {
        if (any_) out_ += "\x1b[0m";
    }

private:
    std::string& out_;
    ColorDepth depth_;
    int columns_;
    std::string_view no_break_space_;
    int used_ = 0;        // columns taken on the current row
    bool named_ = false;  // the current row has named its look
    bool any_ = false;
    std::string escape_, named_escape_;
};

TerminalLook LookOfMarkup(const MarkupLook& look) {
    TerminalLook drawn;
    drawn.bold = look.bold;
    drawn.italic = look.italic;
    drawn.underline = look.underline;
    drawn.strike = look.strike;
    if (!look.color.empty()) {
        drawn.colored = true;
        drawn.red = HexPair(look.color.substr(0, 2));
        drawn.green = HexPair(look.color.substr(2, 2));
        drawn.blue = HexPair(look.color.substr(4, 2));
        drawn.palette = NearestXterm256(drawn.red, drawn.green, drawn.blue);
    }
    return drawn;
}

bool IsControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

TerminalEnvironment TerminalEnvironment::FromProcess() {
    return {EnvironmentValue("COLORTERM"), EnvironmentValue("TERM"),
            !EnvironmentValue("NO_COLOR").empty()};
}

ColorDepth ColorDepthOf(const TerminalEnvironment& environment) {
    const std::string& value = environment.colorterm;
    return value == "truecolor" || value == "24bit" ? ColorDepth::kTrueColor : ColorDepth::k256;
}

bool ShouldRender(ShowMode mode, bool output_is_terminal, const TerminalEnvironment& environment) {
    switch (mode) {
        case ShowMode::kNever: return false;
        case ShowMode::kAlways: return true;
        case ShowMode::kAuto: break;
    }
    return output_is_terminal && environment.term != "dumb" && !environment.no_color;
}

int NearestXterm256(int red, int green, int blue) {
    const int ri = CubeIndex(red), gi = CubeIndex(green), bi = CubeIndex(blue);
    const int cube = 16 + 36 * ri + 6 * gi + bi;
    const int cube_distance = SquaredDistance(red, green, blue, kCubeLevels[ri], kCubeLevels[gi],
                                              kCubeLevels[bi]);
    // The grey ramp: 24 levels 8, 18, ... 238.
    const int average = (red + green + blue) / 3;
    int grey_step = average > 238 ? 23 : (average < 8 ? 0 : (average - 3) / 10);
    if (grey_step > 23) grey_step = 23;
    const int grey_level = 8 + 10 * grey_step;
    const int grey_distance =
        SquaredDistance(red, green, blue, grey_level, grey_level, grey_level);
    return grey_distance < cube_distance ? 232 + grey_step : cube;
}

std::string RenderForTerminal(std::string_view markup, ColorDepth depth, Encoding encoding,
                              int columns) {
    std::string out;
    TerminalRows rows(out, depth, encoding, columns);
    std::string shown;
    for (const LookRun& run : ReadMarkupLooks(markup)) {
        const TerminalLook look = LookOfMarkup(run.look);
        for (const char c : run.text) {  // Windows-1252: a byte a character, one column
            shown.clear();
            if (IsControlByte(c)) shown.push_back(kControlShown);
            else AppendForTerminal(std::string_view(&c, 1), encoding, shown);
            rows.Add(shown, 1, look);
        }
    }
    rows.Finish();
    return out;
}

std::string DrawStyledLine(const StyledLine& line, ColorDepth depth, Encoding encoding,
                           int columns) {
    std::string out;
    TerminalRows rows(out, depth, encoding, columns);
    NearestColor nearest(XtermColors());
    std::string shown;
    const bool utf8 = line.encoding == TextEncoding::kUtf8;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = utf8 ? NextGraphemeClusterEnd(line.text, start) : start + 1;
        const std::string_view cluster = std::string_view(line.text).substr(start, end - start);
        TerminalLook look;
        const CharacterStyle style = line.styles[start];
        look.bold = (style & kBold) != 0;
        look.italic = (style & kItalic) != 0;
        look.underline = (style & kUnderline) != 0;
        look.strike = (style & kStrike) != 0;
        if ((style & kUncoloured) == 0) {
            const Rgb rgb = line.colors[start];
            look.colored = true;
            look.red = RedOf(rgb);
            look.green = GreenOf(rgb);
            look.blue = BlueOf(rgb);
            look.palette = static_cast<int>(16 + nearest.IndexOf(rgb));
        }
        shown.clear();
        int width = 1;
        if (IsControlByte(cluster.front())) {
            shown.push_back(kControlShown);  // the text cannot drive the terminal
        } else if (!utf8) {
            AppendForTerminal(cluster, encoding, shown);
        } else if (encoding == Encoding::kUtf8) {
            shown.append(cluster);
            width = ClusterDisplayWidth(cluster);
        } else {
            // A terminal in Windows-1252 shows what it has, and "?" for the rest.
            shown = Utf8ToWindows1252(cluster).value_or(std::string(1, kControlShown));
        }
        rows.Add(shown, width, look);
        start = end;
    }
    rows.Finish();
    return out;
}

}  // namespace lumivex::cli
