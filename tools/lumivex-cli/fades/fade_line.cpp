#include "fades/fade_line.h"

#include <utility>

#include "common/terminal_text.h"
#include "fades/line_checks.h"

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
      dialect_(DialectOfFormat(options.format, setup.depth)) {}

std::string LineFader::Where() const {
    return setup_.numbered ? "line " + std::to_string(line_number_) + ": " : std::string();
}

bool LineFader::Refuse(std::string message) {
    error_ = Where() + std::move(message);
    return false;
}

bool LineFader::Fade(std::string_view line, std::size_t line_number, std::string& out) {
    over_budget_ = false;
    line_number_ = line_number;
    if (line_number == 1 && setup_.numbered && StartsWithUtf16Mark(line)) {
        error_ = kUtf16InputError;
        return false;
    }
    // ASCII without a zero byte reads the same in both encodings and is taken as it
    // is; other text is converted (or refused, a zero byte always).
    std::string_view text = line;
    const bool ascii_line =
        AsciiPrefixLength(line) == line.size() && line.find('\0') == std::string_view::npos;
    if (!ascii_line) {
        std::string why;
        converted_ = DecodeInputLine(line, setup_.input_encoding, line_number == 1, why);
        if (!converted_)
            return Refuse(std::move(why));
        text = *converted_;
    }
    if (HasControlCharacter(text)) {
        std::string why;
        if (!ExpandTabs(text, options_.tab_size, expanded_, why))
            return Refuse(std::move(why));
        text = expanded_;
    }
    if (dialect_ == Dialect::kMinecraft) {
        if (std::string problem = AmpersandCodeIn(text); !problem.empty()) {
            return Refuse(std::move(problem));
        }
    }
    build_(text, setup_.depth, setup_.want_looks, printed_);
    if (!printed_.fits) {
        over_budget_ = true;
        return Refuse("the line does not fit the budget even in one colour; nothing written");
    }
    if (!printed_.note.empty())
        notes_.push_back(Where() + printed_.note);
    const std::string& markup = printed_.text;
    const bool fenced = dialect_ == Dialect::kDiscord && HoldsCodeFence(markup);
    if (fenced && setup_.encoding != Encoding::kUtf8) {
        return Refuse(
            "the text's ``` would close Discord's code block, and Windows-1252 has no "
            "zero-width space to break it with: use --encoding utf-8");
    }
    if (dialect_ == Dialect::kDiscord && !styles_said_) {
        const StyledLine& looks = printed_.looks ? *printed_.looks : printed_.written_from;
        if (std::string unshown = DiscordUnshownStyles(StylesUsed(looks)); !unshown.empty()) {
            notes_.push_back(std::move(unshown));
            styles_said_ = true;
        }
    }
    const std::size_t written_from = out.size();
    if (ascii_line && printed_.ascii_codes) {
        out += markup;  // all ASCII: the same in either encoding, no need to look
    } else {
        AppendForTerminal(markup, setup_.encoding, out);
    }
    if (fenced && BreakCodeFences(out, written_from)) {
        notes_.push_back(Where() +
                         "a ``` in the text would have closed the code block: a "
                         "zero-width space now stands after every second backtick");
    }
    return true;
}

}  // namespace lumivex::cli
