#pragma once
// A fade command's line in the format asked for: built once as a styled line, written by
// the format's writer within the budget, and the same styled line drawn by --show and
// added to the --html preview.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fades/fade_options.h"
#include "fade/library/line_delivery.h"
#include "fade/styled_line.h"
#include "fade/writers/dialect.h"
#include "fades/terminal_render.h"

namespace lumivex::cli {

// What a command prints for one line of text.
struct PrintedLine {
    PrintedLine() = default;
    PrintedLine(std::string markup) : text(std::move(markup)) {}  // NOLINT: markup alone
    std::string text;                  // as printed (Windows-1252 for chat, else UTF-8)
    std::optional<StyledLine> looks;   // how it looks; unset: read back from the markup
    std::string note;                  // said on standard error (a widened or split line)
    bool fits = true;                  // false: over the budget even in one colour
    std::string over_budget;           // when it does not fit: why, in numbers
    // With --split, a line over the budget as several lines: each one's text (`text` is
    // then empty) and, when the looks were asked for, each one's looks.
    std::vector<std::string> pieces;
    std::vector<StyledLine> piece_looks;
    std::string refused;               // not empty: the line cannot be written, and why
    bool ascii_codes = false;          // the text's own bytes aside, it is all ASCII
    // The styled line the text was written from when the looks were not asked for, kept
    // so that line after line reuses its storage.
    StyledLine written_from;
};

// The dialect a --format name writes. "ansi" draws as --show does: 24-bit where the
// terminal says so, else the 256 colours.
Dialect DialectOfFormat(const std::string& format, ColorDepth depth);

// The fade the options choose (colours with the blend, preset, palette, two-tone, wavy
// text) as a styled line, with the --style over the whole line. Windows-1252 text is
// faded a byte a character with the chat client's ends; UTF-8 text a user-perceived
// character at a time (every byte of one cluster in one look), with the ends --ends
// asks for (exact when unset).
StyledLine StyledFadeLine(const FadeCommandOptions& options, std::string_view text,
                          TextEncoding encoding = TextEncoding::kWindows1252);
// The same into `line`, whose storage is used again.
void StyledFadeLine(const FadeCommandOptions& options, std::string_view text, StyledLine& line,
                    TextEncoding encoding = TextEncoding::kWindows1252);

// The announcement's ramp as a styled line, in the same way.
void StyledAnnouncementLine(const FadeCommandOptions& options, std::string_view text,
                            StyledLine& line, TextEncoding encoding);

// The text encoding of a line written in `dialect`: Windows-1252 for the chat client,
// UTF-8 for every other chat.
TextEncoding TextEncodingOf(Dialect dialect);

// The line that fade prints and send delivers: the style's tags around the chosen
// fade's markup, with the way that fade delivers it.
DeliverableLine FadedLine(const FadeCommandOptions& options, std::string_view text);

// What fade prints for `text`, and announce with `announcement`. `want_looks`: the
// caller also draws or previews the line, so the styled line comes along.
PrintedLine PrintedFade(const FadeCommandOptions& options, std::string_view text, ColorDepth depth,
                        bool want_looks, bool announcement = false);
// The same into `printed`, whose storage (the text, the styled line) is used again: a
// command printing line after line keeps one.
void PrintFade(const FadeCommandOptions& options, std::string_view text, ColorDepth depth,
               bool want_looks, bool announcement, PrintedLine& printed);

}  // namespace lumivex::cli
