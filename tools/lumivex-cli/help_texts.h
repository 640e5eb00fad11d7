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
    "usage: lumivex-cli fade [--colors C1,C2,...] [--wavy]\n"
    "                        [--preset N | --palette NAME | --two-tone N | --wavy-text]\n"
    "                        [--style normal|bold|italic|underline|strike]\n"
    "                        [--html FILE] [--encoding utf-8|windows-1252] [TEXT]\n"
    "\n"
    "Prints TEXT as chat markup in which every character carries its own colour tag.\n"
    "Without TEXT every line of standard input is faded on its own, streaming.\n"
    "\n"
    "  --colors    one or more colours, six hex digits each, red first (FF0033 or\n"
    "              #FF0033); the characters run from the first to the last colour.\n"
    "              Default: four colours, FF0033,FF9900,33CC33,3366FF\n"
    "  --wavy      lift and lower the characters in turn with <sup>/<sub> tags\n"
    "  --preset    one of the 63 preset colour runs (1 to 63)\n"
    "  --palette   an 18-colour wave: yellow, red, grey, blue or green\n"
    "  --two-tone  one of the seven two-tone patterns (1 to 7)\n"
    "  --wavy-text the sup/sub wave alone, without colours\n"
    "  --style     wrap the line in the style's tags, as the main window does\n"
    "  --html      also write a page that shows every faded line rendered\n"
    "  --encoding  how the terminal writes text; by default from the locale\n";

inline constexpr const char* kAnnounceHelp =
    "usage: lumivex-cli announce [--html FILE] [--encoding utf-8|windows-1252] [TEXT]\n"
    "\n"
    "Prints the announcement markup of TEXT: the font header, then the line faded from\n"
    "black to cyan. Without TEXT every line of standard input is announced.\n";

inline constexpr const char* kSendHelp =
    "usage: lumivex-cli send [fade options] TEXT\n"
    "\n"
    "Fades TEXT as fade does and types it into the chat room of the running client,\n"
    "as the send button does; the fixed fades go out the way each of them goes out.\n"
    "Sending needs Windows and a running client.\n";

inline constexpr const char* kTextHelp =
    "usage: lumivex-cli text OPERATION [ARGUMENTS] [TEXT]\n"
    "       lumivex-cli text --list\n"
    "\n"
    "Restyles TEXT (or every line of standard input) with one of the text operations.\n"
    "Replace and swap take two texts before TEXT: text replace FIND WITH TEXT.\n";

}  // namespace lumivex::cli
