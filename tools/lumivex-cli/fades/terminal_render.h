#pragma once
#include <string>
#include <string_view>

#include "fade/styled_line.h"
#include "fades/fade_options.h"

namespace lumivex::cli {

// How many colours the terminal shows: 24-bit where COLORTERM says so, else the 256 of
// the xterm palette.
enum class ColorDepth { kTrueColor, k256 };

// What the environment says about the terminal.
struct TerminalEnvironment {
    std::string colorterm;  // COLORTERM
    std::string term;       // TERM
    bool no_color = false;  // NO_COLOR is set (to anything but empty)

    static TerminalEnvironment FromProcess();
};

// "truecolor" or "24bit" in COLORTERM: 24-bit colour; anything else: 256 colours.
ColorDepth ColorDepthOf(const TerminalEnvironment& environment);

// Whether a line is drawn: never without --show; with --show=always always; with --show
// only on a terminal that is not "dumb", and not when NO_COLOR asks for no colour.
bool ShouldRender(ShowMode mode, bool output_is_terminal, const TerminalEnvironment& environment);

// The xterm palette entry (16 to 255: the 6x6x6 cube and the grey ramp) nearest to the
// colour.
int NearestXterm256(int red, int green, int blue);

// The line of markup as the room shows it, for a terminal: each run of characters in its
// colour and with bold (SGR 1), italic (3), underline (4) and strike-through (9), the
// text in the terminal's encoding, ending with a reset (SGR 0); no line feed. Characters
// without a colour tag keep the terminal's colour. Control characters are shown as "?"
// so that the text cannot drive the terminal. Empty markup gives empty text. With the
// terminal's width in `columns` (0: not known) the drawing is broken into rows that fit
// it, each ending with a reset.
std::string RenderForTerminal(std::string_view markup, ColorDepth depth, Encoding encoding,
                              int columns = 0);

// A styled line drawn the same way, user-perceived character after character, each
// taking the columns a terminal gives it (two for East Asian wide characters and emoji,
// a cluster's marks and joiners none of their own): a row never cuts a wide character at
// the terminal's edge, and a combining mark with nothing before it stands on a no-break
// space. The 256-colour form takes the xterm entry nearest by OKLab, as the ansi-256
// format does.
std::string DrawStyledLine(const StyledLine& line, ColorDepth depth, Encoding encoding,
                           int columns = 0);

}  // namespace lumivex::cli
