#pragma once
// One line of a fade command's text, from the bytes given to the bytes written: read in
// the input's encoding, checked (tabs, control characters, what the format would read as
// its own codes), built, fitted to the budget or split, and written in the output's
// encoding. The command line and the WebAssembly module both fade their lines through it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/encoding.h"
#include "fade/writers/dialect.h"
#include "fades/fade_options.h"
#include "fades/fade_output.h"
#include "fades/input_lines.h"
#include "fades/line_notes.h"
#include "fades/terminal_render.h"

namespace lumivex::cli {

// Builds the printed line for a line's text (fade, announce, a text operation): into
// the PrintedLine, whose storage is used again; the flag asks for the looks too.
using LineBuilder = std::function<void(std::string_view, ColorDepth, bool, PrintedLine&)>;

// How the lines of one run are read and written.
struct LineFadeSetup {
    Encoding encoding = Encoding::kUtf8;                  // --encoding, else the terminal's
    InputEncoding input_encoding = InputEncoding::kUtf8;  // of the text
    ColorDepth depth = ColorDepth::kTrueColor;            // what "ansi" writes
    bool want_looks = false;  // the line is also drawn or previewed: keep its looks
    bool numbered = false;    // lines of standard input: messages name the line
};

// How a run of `options` reads and writes its lines: the output in --encoding, else in
// `terminal` (the locale's); the input in --input-encoding, else as the output when
// --encoding is given or the terminal is Windows-1252, else found out line by line.
LineFadeSetup SetupOfRun(const FadeCommandOptions& options, Encoding terminal, ColorDepth depth,
                         bool want_looks);

// The builder of fade's lines, or of announce's.
LineBuilder FadeLineBuilder(const FadeCommandOptions& options, bool announcement);

// Called for each line written (one, or each piece of a split line) right after it was
// appended to the output: its markup and its looks (null when not kept).
using WrittenPiece = std::function<void(const std::string& markup, const StyledLine* looks,
                                        std::string& out)>;

class LineFader {
  public:
    LineFader(const FadeCommandOptions& options, LineFadeSetup setup, LineBuilder build);

    // Appends the line (line_number counts from 1) as written to `out`, the pieces of a
    // split line separated by line feeds. False: refused, with error() saying why; `out`
    // may then hold part of it.
    bool Fade(std::string_view line, std::size_t line_number, std::string& out,
              const WrittenPiece& written = {});

    const std::string& error() const { return error_; }
    // The last refusal was a line over the budget, not bad input.
    bool over_budget() const { return over_budget_; }
    // The line last faded, with its looks when they were asked for.
    const PrintedLine& printed() const { return printed_; }
    // What is to be said on standard error since the last call, taken once.
    std::vector<std::string> TakeNotes() { return std::exchange(notes_, {}); }
    // What is said at the end of the run about the lines fitted to the budget that were
    // not said in full; empty when there were none.
    std::string FittedSummary() const { return fitted_lines_.Summary(); }
    Dialect dialect() const { return dialect_; }
    // The encoding the lines are written in.
    Encoding output() const { return output_; }

  private:
    // Appends text in the line's encoding to `out` in the output's.
    void AppendOutput(std::string_view written, std::string& out) const;
    bool Refuse(std::string message);
    std::string Where() const;  // "line N: " when lines are numbered

    const FadeCommandOptions& options_;
    LineFadeSetup setup_;
    LineBuilder build_;
    Dialect dialect_;
    TextEncoding text_encoding_;
    bool utf8_text_;
    Encoding output_;
    PrintedLine printed_;
    std::optional<std::string> converted_;
    std::string expanded_;  // the line with its tabs as spaces
    std::size_t line_number_ = 0;
    std::string error_;
    bool over_budget_ = false;
    bool styles_said_ = false;  // what Discord cannot show is said once, not every line
    LineNotes fitted_lines_{"line", "fitted to the budget", /*mark_each=*/false};
    std::vector<std::string> notes_;
};

}  // namespace lumivex::cli
