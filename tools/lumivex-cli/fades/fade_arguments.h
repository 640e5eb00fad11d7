#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "fades/fade_options.h"

namespace lumivex::cli {

// What the options of a fade command write while parsing: the options themselves where
// they need no check, and the raw values that are checked and turned into options once
// parsing is done.
struct FadeArguments {
    FadeCommandOptions options;
    std::string colors, palette, style = "normal", show;
    int preset = 0, two_tone = 0;
    bool wavy_text = false;
    std::string format = "chat", blend = "rgb", hue;  // --format, --blend, --hue
    std::string ends;                                 // --ends
    std::size_t max_length = 0, max_bytes = 0;        // --max-length, --max-bytes
    std::string irc_prefix, irc_channel;              // --irc-prefix, --irc-channel
    std::vector<std::string> positional;
    // --bold, --italic, --underline, --strike: not options, but a hint to --style.
    std::string style_flag;
    std::string input_encoding, on_bad_line = "stop";  // --input-encoding, --on-bad-line
};

}  // namespace lumivex::cli
