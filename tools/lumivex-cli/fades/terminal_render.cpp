#include "fades/terminal_render.h"

#include <cstdlib>

#include "fades/markup_looks.h"
#include "common/terminal_text.h"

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

std::string SelectGraphicRendition(const MarkupLook& look, ColorDepth depth) {
    std::string sgr = "\x1b[0";
    if (look.bold) sgr += ";1";
    if (look.italic) sgr += ";3";
    if (look.underline) sgr += ";4";
    if (look.strike) sgr += ";9";
    if (!look.color.empty()) {
        const int red = HexPair(look.color.substr(0, 2));
        const int green = HexPair(look.color.substr(2, 2));
        const int blue = HexPair(look.color.substr(4, 2));
        if (depth == ColorDepth::kTrueColor) {
            sgr += ";38;2;" + std::to_string(red) + ";" + std::to_string(green) + ";" +
                   std::to_string(blue);
        } else {
            sgr += ";38;5;" + std::to_string(NearestXterm256(red, green, blue));
        }
    }
    return sgr + "m";
}

// The text with control characters (C0 and DEL) shown as "?".
std::string Harmless(std::string_view text) {
    std::string shown(text);
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return shown;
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

std::string RenderForTerminal(std::string_view markup, ColorDepth depth, Encoding encoding) {
    std::string out;
    for (const LookRun& run : ReadMarkupLooks(markup)) {
        out += SelectGraphicRendition(run.look, depth);
        AppendForTerminal(Harmless(run.text), encoding, out);
    }
    if (!out.empty()) out += "\x1b[0m";
    return out;
}

}  // namespace lumivex::cli
