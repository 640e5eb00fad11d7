#pragma once
#include <optional>
#include <string>
#include <vector>

#include "fade/color.h"

namespace lumivex::cli {

enum class Command { kHelp, kFade, kAnnounce, kSend, kText };

enum class Style { kNormal, kBold, kItalic, kUnderline, kStrike };

// Which fade builds the line: the user's colours, or one of the library's fixed fades.
enum class FadeKind { kColors, kPreset, kPalette, kTwoTone, kWavyText };

// How text crosses the tool's boundary: UTF-8 terminals are converted to and from
// Windows-1252; a Windows-1252 stream passes unchanged.
enum class Encoding { kUtf8, kWindows1252 };

struct Options {
    Command command = Command::kHelp;
    bool help = false;                 // --help after a command: that command's help
    bool version = false;              // --version alone: print the version
    FadeKind fade = FadeKind::kColors;
    std::vector<ColorValue> colors;    // in the order given
    int row = 0;                       // --preset or --two-tone row
    std::string palette;               // --palette name
    bool wavy = false;
    Style style = Style::kNormal;
    std::optional<std::string> html_path;
    std::optional<Encoding> encoding;  // unset: decided from the locale
    std::optional<std::string> text;   // unset: read standard input line by line
    bool list = false;                 // text --list: name the operations
    std::string text_operation;        // for "text"
    std::vector<std::string> text_arguments;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // one line, set when options is empty
};

// The four colours the tool fades between when none are given.
std::vector<ColorValue> DefaultColors();

// Parses the arguments after the program name.
ParseResult ParseArguments(const std::vector<std::string>& arguments);

// "FF0033" or "#FF0033" (red, green, blue) to a ColorValue; nullopt when malformed.
std::optional<ColorValue> ParseChatColor(const std::string& text);

// The style's opening and closing tags, as the main window wraps a line.
const char* OpeningTag(Style style);
const char* ClosingTag(Style style);

}  // namespace lumivex::cli
