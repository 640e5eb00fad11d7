#include "fades/fade_line.h"

#include <algorithm>
#include <span>
#include <utility>

#include "common/terminal_text.h"
#include "fades/budget_output.h"
#include "fades/line_checks.h"
#include "util/windows1252.h"

namespace lumivex::cli {

LineFadeSetup SetupOfRun(const FadeCommandOptions& options, Encoding terminal, ColorDepth depth,
                         bool want_looks) {
    const Encoding encoding = options.encoding.value_or(terminal);
    const InputEncoding input_encoding = options.input_encoding.value_or(
        options.encoding || encoding == Encoding::kWindows1252
            ? (encoding == Encoding::kUtf8 ? InputEncoding::kUtf8 : InputEncoding::kWindows1252)
            : InputEncoding::kAuto);
    return LineFadeSetup{encoding, input_encoding, depth, want_looks, !options.text};
}

LineBuilder FadeLineBuilder(const FadeCommandOptions& options, bool announcement) {
    return [&options, announcement](std::string_view text, ColorDepth depth, bool want_looks,
                                    PrintedLine& printed) {
        PrintFade(options, text, depth, want_looks, announcement, printed);
    };
}

LineFader::LineFader(const FadeCommandOptions& options, LineFadeSetup setup, LineBuilder build)
    : options_(options),
      setup_(setup),
      build_(std::move(build)),
      dialect_(DialectOfFormat(options.format, setup.depth)),
      // The chat client's lines are Windows-1252 and written in the terminal's encoding;
      // every other chat's (and restyled text) are UTF-8, written as UTF-8 unless
      // --encoding windows-1252 asks for that (when every character fits).
      text_encoding_(options.command == FadeCommand::kText ? TextEncoding::kUtf8
                                                           : TextEncodingOf(dialect_)),
      utf8_text_(text_encoding_ == TextEncoding::kUtf8),
      output_(utf8_text_ ? options.encoding.value_or(Encoding::kUtf8) : setup.encoding) {}

std::string LineFader::Where() const {
    return setup_.numbered ? "line " + std::to_string(line_number_) + ": " : std::string();
}

bool LineFader::Refuse(std::string message) {
    error_ = Where() + std::move(message);
    return false;
}

void LineFader::AppendOutput(std::string_view written, std::string& out) const {
    if (!utf8_text_) AppendForTerminal(written, output_, out);
    else if (output_ == Encoding::kUtf8) out += written;
    else out += Utf8ToWindows1252(written).value_or(std::string());  // checked to fit
}

bool LineFader::Fade(std::string_view line, std::size_t line_number, std::string& out,
                     const WrittenPiece& written) {
    over_budget_ = false;
    line_number_ = line_number;
    if (line_number == 1 && setup_.numbered && StartsWithUtf16Mark(line)) {
        error_ = kUtf16InputError;
        return false;
    }
    // ASCII without a zero byte reads the same in every encoding and is taken as it
    // is; other text is converted (or refused, a zero byte always).
    std::string_view text = line;
    const bool ascii_line = AsciiPrefixLength(line) == line.size() &&
                            line.find('\0') == std::string_view::npos;
    if (!ascii_line) {
        std::string why;
        converted_ =
            DecodeInputLine(line, setup_.input_encoding, line_number == 1, text_encoding_, why);
        if (!converted_) return Refuse(std::move(why));
        text = *converted_;
    }
    if (!ascii_line && utf8_text_ && output_ == Encoding::kWindows1252) {
        if (std::string refusal = Windows1252Refusal(text); !refusal.empty()) {
            return Refuse(std::move(refusal));
        }
    }
    if (HasControlCharacter(text, text_encoding_)) {
        std::string why;
        if (!ExpandTabs(text, options_.tab_size, text_encoding_, expanded_, why)) {
            return Refuse(std::move(why));
        }
        text = expanded_;
    }
    if (dialect_ == Dialect::kMinecraft) {
        if (std::string problem = AmpersandCodeIn(text); !problem.empty()) {
            return Refuse(std::move(problem));
        }
    }
    build_(text, setup_.depth, setup_.want_looks, printed_);
    if (!printed_.refused.empty()) return Refuse(printed_.refused);
    if (!printed_.fits) {
        over_budget_ = true;
        return Refuse(printed_.over_budget);
    }
    // A budget over a long log: the first few lines fitted to it are said in full.
    if (!printed_.note.empty()) {
        if (auto said = fitted_lines_.Note(line_number, Where() + printed_.note)) {
            notes_.push_back(std::move(*said));
        }
    }
    const bool split = !printed_.pieces.empty();
    const std::span<const std::string> lines =
        split ? std::span<const std::string>(printed_.pieces)
              : std::span<const std::string>(&printed_.text, 1);
    const bool fenced =
        dialect_ == Dialect::kDiscord && std::any_of(lines.begin(), lines.end(), HoldsCodeFence);
    if (fenced && output_ != Encoding::kUtf8) {
        return Refuse("the text's ``` would close Discord's code block, and Windows-1252 has no "
                      "zero-width space to break it with: use --encoding utf-8");
    }
    if (dialect_ == Dialect::kDiscord && !styles_said_) {
        const StyledLine& looks = printed_.looks ? *printed_.looks : printed_.written_from;
        if (std::string unshown = DiscordUnshownStyles(StylesUsed(looks)); !unshown.empty()) {
            notes_.push_back(std::move(unshown));
            styles_said_ = true;
        }
    }
    bool fences_broken = false;
    const std::size_t line_start = out.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& markup = lines[i];
        const StyledLine* looks =
            split ? (printed_.piece_looks.empty() ? nullptr : &printed_.piece_looks[i])
                  : (printed_.looks ? &*printed_.looks : nullptr);
        if (i > 0) out.push_back('\n');
        const std::size_t written_from = out.size();
        if (ascii_line && printed_.ascii_codes) {
            out += markup;  // all ASCII: the same in either encoding, no need to look
        } else {
            AppendOutput(markup, out);
        }
        if (fenced && BreakCodeFences(out, written_from)) {
            fences_broken = true;
            // The zero-width spaces count too: the line as sent must still fit.
            const LineMeasure sent =
                MeasureLine(std::string_view(out).substr(written_from), TextEncoding::kUtf8,
                            dialect_, options_.budget);
            if (!Within(sent, options_.budget)) {
                out.resize(line_start);
                over_budget_ = true;
                return Refuse("with the zero-width spaces that keep the text's ``` from "
                              "closing the code block, the line " +
                              NeedsOver(sent, dialect_, options_.budget) + "; nothing written");
            }
        }
        if (written) written(markup, looks, out);
    }
    if (fences_broken) {
        notes_.push_back(Where() + "a ``` in the text would have closed the code block: a "
                                   "zero-width space now stands after every second backtick");
    }
    return true;
}

}  // namespace lumivex::cli
