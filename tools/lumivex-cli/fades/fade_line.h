#pragma once
// One line of a fade command's text, from the bytes given to the bytes written: read in
// the input's encoding, checked (tabs, control characters, what the format would read as
// its own codes), built, fitted to the budget and written in the output's encoding. The
// command line and the WebAssembly module both fade their lines through it.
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
#include "fades/terminal_render.h"

namespace lumivex::cli {

// Builds the printed line for a line's text (fade, announce, a text operation): into
// the PrintedLine, whose storage is used again; the flag asks for the looks too.
using LineBuilder = std::function<void(std::string_view, ColorDepth, bool, PrintedLine&)>;

// How the lines of one run are read and written.
struct LineFadeSetup {
    Encoding encoding = Encoding::kUtf8;                  // of the output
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

class LineFader {
  public:
    LineFader(const FadeCommandOptions& options, LineFadeSetup setup, LineBuilder build);

    // Appends the line (line_number counts from 1) as written to `out`. False: refused,
    // with error() saying why; `out` may then hold part of it.
    bool Fade(std::string_view line, std::size_t line_number, std::string& out);

    const std::string& error() const { return error_; }
    // The last refusal was a line over the budget even in one colour, not bad input.
    bool over_budget() const { return over_budget_; }
    // The line last faded, with its looks when they were asked for.
    const PrintedLine& printed() const { return printed_; }
    // What is to be said on standard error since the last call, taken once.
    std::vector<std::string> TakeNotes() { return std::exchange(notes_, {}); }
    Dialect dialect() const { return dialect_; }

  private:
    bool Refuse(std::string message);
    std::string Where() const;  // "line N: " when lines are numbered

    const FadeCommandOptions& options_;
    LineFadeSetup setup_;
    LineBuilder build_;
    Dialect dialect_;
    PrintedLine printed_;
    std::optional<std::string> converted_;
    std::string expanded_;  // the line with its tabs as spaces
    std::size_t line_number_ = 0;
    std::string error_;
    bool over_budget_ = false;
    bool styles_said_ = false;  // what Discord cannot show is said once, not every line
    std::vector<std::string> notes_;
};

}  // namespace lumivex::cli
