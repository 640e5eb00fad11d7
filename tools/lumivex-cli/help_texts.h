#pragma once

namespace lumivex::cli {

inline constexpr const char* kMainHelp =
    "lumivex-cli: fade chat lines across colours, as Lumivex does\n"
    "\n"
    "usage: lumivex-cli COMMAND [OPTIONS] [TEXT]\n"
    "\n"
    "commands:\n"
    "  fade       print a faded line (or fade every line of standard input)\n"
    "  announce   print the announcement markup of a line\n"
    "  send       fade a line and send it into the running client's chat room\n"
    "  text       restyle text (lumivex-cli text --list names the operations)\n"
    "\n"
    "Run lumivex-cli COMMAND --help for a command's options.\n";

inline constexpr const char* kFadeHelp =
    "usage: lumivex-cli fade [--colors C1,C2,C3,C4] [--wavy]\n"
    "                        [--style normal|bold|italic|underline|strike]\n"
    "                        [--html FILE] [--encoding utf-8|windows-1252] [TEXT]\n"
    "\n"
    "Prints TEXT as chat markup in which every character carries its own colour tag,\n"
    "the colours running from C1 through C2 and C3 to C4. Without TEXT every line of\n"
    "standard input is faded on its own, streaming.\n"
    "\n"
    "  --colors   four colours as six hex digits each, red first (FF0033 or #FF0033)\n"
    "  --wavy     lift and lower the characters in turn with <sup>/<sub> tags\n"
    "  --style    wrap the line in the style's tags, as the main window does\n"
    "  --html     also write a page that shows every faded line rendered\n"
    "  --encoding how the terminal writes text; by default from the locale\n";

inline constexpr const char* kAnnounceHelp =
    "usage: lumivex-cli announce [--html FILE] [--encoding utf-8|windows-1252] [TEXT]\n"
    "\n"
    "Prints the announcement markup of TEXT: the font header, then the line faded from\n"
    "black to cyan. Without TEXT every line of standard input is announced.\n";

inline constexpr const char* kSendHelp =
    "usage: lumivex-cli send [--colors C1,C2,C3,C4] [--wavy] [--style STYLE] TEXT\n"
    "\n"
    "Fades TEXT as fade does and types it into the chat room of the running client,\n"
    "as the send button does. Sending needs Windows and a running client.\n";

inline constexpr const char* kTextHelp =
    "usage: lumivex-cli text OPERATION [ARGUMENTS] [TEXT]\n"
    "       lumivex-cli text --list\n"
    "\n"
    "Restyles TEXT (or every line of standard input) with one of the text operations.\n"
    "Replace and swap take two texts before TEXT: text replace FIND WITH TEXT.\n";

}  // namespace lumivex::cli
