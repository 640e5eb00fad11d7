#pragma once
// How the fade commands read their input apart from how they write: the input's
// encoding (--input-encoding), and what becomes of a line they cannot fade
// (--on-bad-line).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "fade/styled_line.h"
#include "fades/line_notes.h"

namespace lumivex::cli {

enum class InputEncoding {
    kAuto,         // a UTF-8 byte-order mark, else UTF-8 when the line is valid UTF-8
    kUtf8,
    kWindows1252,
};
std::optional<InputEncoding> InputEncodingNamed(std::string_view name);

// One line of input as the text to fade: Windows-1252 for the chat format (`as`
// kWindows1252), UTF-8 for every other (Windows-1252 input converted). A UTF-8 byte-order
// mark at the start of the first line is dropped (not for Windows-1252). On failure
// nullopt, and `error` says why: a zero byte; with auto which byte is not UTF-8 and what
// to say instead; for the chat format which character (and where, in characters) its
// code page cannot hold, and that the other formats take it.
std::optional<std::string> DecodeInputLine(std::string_view line, InputEncoding encoding,
                                           bool first_line, TextEncoding as, std::string& error);

enum class BadLine {
    kStop,  // the first bad line ends the run
    kSkip,  // a bad line is left out
    kKeep,  // a bad line is written as it came, without colour
};
std::optional<BadLine> BadLineNamed(std::string_view name);

// A bad line kept: as it came, control characters other than tabs shown as "?".
void AppendKeptLine(std::string_view line, std::string& out);

// What is said about bad lines that were skipped or kept: the first few in full, then
// one line for all the others.
class BadLineReport : public LineNotes {
  public:
    explicit BadLineReport(BadLine policy)
        : LineNotes("bad line", policy == BadLine::kSkip ? "skipped" : "kept without colour",
                    /*mark_each=*/true) {}
};

}  // namespace lumivex::cli
