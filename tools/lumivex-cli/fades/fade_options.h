#pragma once
// What the fade commands (fade, announce, send, text) are asked to do.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/encoding.h"
#include "fade/blend.h"
#include "fade/color.h"
#include "fade/styled_fade.h"
#include "fade/writers/budget.h"
#include "fades/input_lines.h"
#include "util/wait_limit.h"

namespace lumivex::cli {

enum class FadeCommand { kFade, kAnnounce, kSend, kText };

enum class Style { kNormal, kBold, kItalic, kUnderline, kStrike };

// Which fade builds the line: the user's colours, or one of the library's fixed fades.
enum class FadeKind { kColors, kPreset, kPalette, kTwoTone, kWavyText };

// Whether markup is also shown rendered in the terminal: --show (auto: when standard
// output is a terminal), --show=always, --show=never (the default).
enum class ShowMode { kNever, kAuto, kAlways };

struct FadeCommandOptions {
    FadeCommand command = FadeCommand::kFade;
    FadeKind fade = FadeKind::kColors;
    std::vector<ColorValue> colors;    // in the order given
    int row = 0;                       // --preset or --two-tone row
    std::string palette;               // --palette name
    bool wavy = false;
    Style style = Style::kNormal;
    std::optional<std::string> html_path;
    std::string format = "chat";       // --format: a dialect's name (format_options.h)
    Blend blend;                       // --blend, --hue
    std::optional<FadeEnds> ends;      // --ends; unset: exact, classic for the chat format
    LengthBudget budget;               // --max-length, --max-bytes, --irc-prefix, --irc-channel
    bool split = false;                // --split: a line over the budget as several lines
    std::optional<Encoding> encoding;  // unset: decided from the locale
    ShowMode show = ShowMode::kNever;
    std::size_t tab_size = 8;          // --tab-size: tabs become spaces to its multiples
    std::optional<InputEncoding> input_encoding;  // unset: --encoding's, else auto
    BadLine on_bad_line = BadLine::kStop;         // --on-bad-line
    std::optional<std::string> text;   // unset: read standard input line by line
    bool list = false;                 // text --list: name the operations
    std::string text_operation;        // for "text"
    std::vector<std::string> text_arguments;
    WaitLimit limit;                   // send --timeout
};

// The four colours the tool fades between when none are given.
std::vector<ColorValue> DefaultColors();

// "FF0033" or "#FF0033" (red, green, blue) to a ColorValue; nullopt when malformed.
std::optional<ColorValue> ParseChatColor(const std::string& text);

// The style's opening and closing tags, as the main window wraps a line.
const char* OpeningTag(Style style);
const char* ClosingTag(Style style);

}  // namespace lumivex::cli
