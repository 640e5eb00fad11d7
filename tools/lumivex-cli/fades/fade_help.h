#pragma once
// The help texts of the fade commands.

namespace lumivex::cli {

inline constexpr const char* kFadeDescription =
    "Prints TEXT as chat markup in which every character carries its own colour tag.\n"
    "Without TEXT every line of standard input is faded on its own and written as soon as\n"
    "it has arrived (tail -f ... | lumivex-cli fade works); --on-bad-line skip or keep goes\n"
    "on past a line that cannot be faded.";

inline constexpr const char* kFadeFooter =
    "examples:\n"
    "  lumivex-cli fade --colors FF0033,FF9900,33CC33,3366FF --style bold \"hello room\"\n"
    "  lumivex-cli fade --preset 36 --show \"one of 63 presets\"\n"
    "  lumivex-cli fade --wavy --html preview.html < lines.txt\n"
    "\n"
    "--show also draws the line below its markup as the room shows it: each character in\n"
    "its colour (24-bit escapes where COLORTERM says truecolor or 24bit, else the nearest\n"
    "of 256), bold, italic, underline and strike-through. Only on a terminal, unless\n"
    "--show=always; NO_COLOR or TERM=dumb turn it off unless --show=always.";

inline constexpr const char* kFormatsHelp =
    "--format writes the line in another chat's colour language; runs of characters that\n"
    "end up in one colour share one code (the chat format keeps one tag per character).\n"
    "--blend oklab or oklch blends the colour fades perceptually. --max-length and\n"
    "--max-bytes widen the colour spans until the line fits, or with --split write it as\n"
    "several lines, broken between words, the fade running on across them; what was done\n"
    "is said on standard error, and a line that cannot fit is an error. --max-length\n"
    "counts as each chat does:\n"
    "  minecraft, minecraft-section, minimessage  UTF-16 code units (an emoji is 2): 256\n"
    "  discord                                    code points (an emoji 1, a flag 2): 2000\n"
    "  html, bbcode, ansi, ansi-256               code points\n"
    "  irc, irc-hex     bytes of the line the server relays, 512 in all: the text's UTF-8\n"
    "                   (an emoji is 4), CR LF, PRIVMSG, the channel (--irc-channel) and\n"
    "                   the sender's nick!user@host (--irc-prefix); unless given, the\n"
    "                   longest there can be, which leaves 364 bytes for the line\n"
    "  chat             characters of Windows-1252, as always\n"
    "Text stays text:\n"
    "a & that minecraft's & form would read as a code is refused (it has no escape), and\n"
    "discord says which styles it cannot show and breaks a ``` in the text.\n"
    "  lumivex-cli fade --format irc --colors FF0000,0000FF \"hello channel\"\n"
    "  lumivex-cli fade --format minecraft --blend oklch --max-length 256 \"hi server\"\n"
    "  lumivex-cli fade --format irc --max-length 512 --split --irc-prefix me!~me@host < log\n"
    "\n"
    "formats:\n";

inline constexpr const char* kAnsiFormatNote =
    "--format ansi draws as --show does: 24-bit where COLORTERM says truecolor or 24bit,\n"
    "otherwise as ansi-256.";

inline constexpr const char* kUnicodeNote =
    "Every format but chat reads and writes UTF-8 (--input-encoding windows-1252 reads a\n"
    "Windows-1252 file; --encoding windows-1252 writes Windows-1252 where every character\n"
    "fits). Each user-perceived character (an emoji sequence, a flag, a letter with its\n"
    "accents) gets one colour, and --ends exact (their default) starts on the first colour\n"
    "and ends on the last. chat stays Windows-1252, the client's code page, with the\n"
    "client's own ends.";

inline constexpr const char* kAnnounceDescription =
    "Prints the announcement markup of TEXT: the font header, then the line faded from\n"
    "black to cyan. Without TEXT every line of standard input is announced.";

inline constexpr const char* kSendDescription =
    "Fades TEXT as fade does and types it into the chat room of the running client, as\n"
    "the send button does; the fixed fades go out the way each of them goes out.\n"
    "Sending needs Windows and a running client.";

inline constexpr const char* kSendFooter =
    "examples:\n"
    "  lumivex-cli send --style italic \"hi all\"\n"
    "  lumivex-cli send --preset 36 --timeout 5 \"a preset line\"\n";

inline constexpr const char* kTextDescription =
    "Restyles TEXT (or every line of standard input) with one of the text operations.\n"
    "Replace and swap take two texts before TEXT: text replace FIND WITH TEXT.";

inline constexpr const char* kTextFooter =
    "examples:\n"
    "  lumivex-cli text --list\n"
    "  lumivex-cli text upside-down \"up/down, left_right\"\n"
    "  lumivex-cli text replace l L \"hello\"\n";

}  // namespace lumivex::cli
