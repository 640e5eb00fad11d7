#include "fades/fade_commands.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "fade/announcement_fade.h"
#include "fade/library/palette_fades.h"
#include "common/exit_status.h"
#include "fade/writers/dialect.h"
#include "fades/budget_output.h"
#include "fades/fade_output.h"
#include "fades/format_options.h"
#include "fades/html_preview.h"
#include "fades/input_lines.h"
#include "fades/line_checks.h"
#include "fades/line_notes.h"
#include "fades/line_stream.h"
#include "fades/terminal_detect.h"
#include "fades/terminal_render.h"
#include "common/standard_output.h"
#include "common/terminal_text.h"
#include "text/text_operations.h"
#include "text/utf8_text_operation.h"
#include "util/windows1252.h"
#ifdef _WIN32
#include "common/chat_line_status.h"
#include "common/client_text.h"
#include "fade/library/win32/fade_deliveries.h"
#endif

namespace lumivex::cli {
namespace {

void Complain(const std::string& message) {
    std::fprintf(stderr, "lumivex-cli: %s\n", message.c_str());
}

// Input as --input-encoding says; else as --encoding says when it is given (or the
// locale is Windows-1252); else found out line by line.
InputEncoding InputEncodingOf(const FadeCommandOptions& options) {
    const Encoding encoding = options.encoding.value_or(DefaultEncoding());
    return options.input_encoding.value_or(
        options.encoding || encoding == Encoding::kWindows1252
            ? (encoding == Encoding::kUtf8 ? InputEncoding::kUtf8 : InputEncoding::kWindows1252)
            : InputEncoding::kAuto);
}

// Runs the builder on TEXT or on every line of standard input, printing the markup in
// the terminal's encoding (followed by the line drawn as the room shows it, with
// --show) and adding each line to the HTML preview when asked. A line that comes with
// its looks is drawn and previewed by the ansi and html writers; other markup is read
// back for that. The builder fills one PrintedLine, line after line, reusing its storage.
using LineBuilder = std::function<void(std::string_view, ColorDepth, bool, PrintedLine&)>;
int PrintMarkup(const FadeCommandOptions& options, const LineBuilder& build) {
    const Encoding encoding = options.encoding.value_or(DefaultEncoding());
    const InputEncoding input_encoding = InputEncodingOf(options);
    const TerminalEnvironment environment = TerminalEnvironment::FromProcess();
    const bool render = ShouldRender(options.show, StandardOutputIsTerminal(), environment);
    if (render) PrepareTerminalForEscapes();
    const int columns = render ? StandardOutputColumns() : 0;  // the drawing's rows
    const ColorDepth depth = ColorDepthOf(environment);
    const Dialect dialect = DialectOfFormat(options.format, depth);
    // The chat client's lines are Windows-1252 and written in the terminal's encoding;
    // every other chat's (and restyled text) are UTF-8, written as UTF-8 unless
    // --encoding windows-1252 asks for that (when every character fits).
    const TextEncoding text_encoding = options.command == FadeCommand::kText
                                           ? TextEncoding::kUtf8
                                           : TextEncodingOf(dialect);
    const bool utf8_text = text_encoding == TextEncoding::kUtf8;
    const Encoding output = utf8_text ? options.encoding.value_or(Encoding::kUtf8) : encoding;
    std::optional<HtmlPreviewFile> preview;
    if (options.html_path) {
        preview.emplace(*options.html_path);
        if (!preview->ok()) {
            Complain("cannot write " + *options.html_path);
            return kFailed;
        }
    }
    std::string error;
    std::size_t line_number = 0;
    PrintedLine printed;
    std::optional<std::string> converted;
    bool over_budget = false;  // a line that did not fit: the run failed, the input was fine
    std::string expanded;      // the line with its tabs as spaces
    bool styles_said = false;  // what Discord cannot show is said once, not every line
    LineNotes fitted_lines("line", "fitted to the budget", /*mark_each=*/false);
    // Appends text in the line's encoding to the output in the output's.
    const auto append_output = [&](std::string_view written, std::string& out) {
        if (!utf8_text) AppendForTerminal(written, output, out);
        else if (output == Encoding::kUtf8) out += written;
        else out += Utf8ToWindows1252(written).value_or(std::string());  // checked to fit
    };
    auto fade_line = [&](std::string_view line, std::string& out) {
        if (line_number == 1 && !options.text && StartsWithUtf16Mark(line)) {
            error = kUtf16InputError;
            return false;
        }
        // ASCII without a zero byte reads the same in every encoding and is taken as it
        // is; other text is converted (or refused, a zero byte always).
        std::string_view text = line;
        const bool ascii_line = AsciiPrefixLength(line) == line.size() &&
                                line.find('\0') == std::string_view::npos;
        if (!ascii_line) {
            converted =
                DecodeInputLine(line, input_encoding, line_number == 1, text_encoding, error);
            if (!converted) {
                if (!options.text) error = "line " + std::to_string(line_number) + ": " + error;
                return false;
            }
            text = *converted;
        }
        const auto where = [&] {
            return options.text ? std::string() : "line " + std::to_string(line_number) + ": ";
        };
        if (!ascii_line && utf8_text && output == Encoding::kWindows1252) {
            if (std::string refusal = Windows1252Refusal(text); !refusal.empty()) {
                error = where() + refusal;
                return false;
            }
        }
        if (HasControlCharacter(text, text_encoding)) {
            if (!ExpandTabs(text, options.tab_size, text_encoding, expanded, error)) {
                error = where() + error;
                return false;
            }
            text = expanded;
        }
        if (dialect == Dialect::kMinecraft) {
            if (std::string problem = AmpersandCodeIn(text); !problem.empty()) {
                error = where() + problem;
                return false;
            }
        }
        build(text, depth, render || preview.has_value(), printed);
        if (!printed.refused.empty()) {
            error = where() + printed.refused;
            return false;
        }
        if (!printed.fits) {
            error = where() + printed.over_budget;
            over_budget = true;
            return false;
        }
        // A budget over a long log: the first few lines fitted to it are said in full.
        if (!printed.note.empty()) {
            if (auto said = fitted_lines.Note(line_number, where() + printed.note)) Complain(*said);
        }
        const bool split = !printed.pieces.empty();
        const std::span<const std::string> lines =
            split ? std::span<const std::string>(printed.pieces)
                  : std::span<const std::string>(&printed.text, 1);
        const bool fenced =
            dialect == Dialect::kDiscord && std::any_of(lines.begin(), lines.end(), HoldsCodeFence);
        if (fenced && output != Encoding::kUtf8) {
            error = where() + "the text's ``` would close Discord's code block, and Windows-1252 "
                              "has no zero-width space to break it with: use --encoding utf-8";
            return false;
        }
        if (dialect == Dialect::kDiscord && !styles_said) {
            const StyledLine& looks = printed.looks ? *printed.looks : printed.written_from;
            if (std::string unshown = DiscordUnshownStyles(StylesUsed(looks)); !unshown.empty()) {
                Complain(unshown);
                styles_said = true;
            }
        }
        bool fences_broken = false;
        const std::size_t line_start = out.size();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& markup = lines[i];
            const StyledLine* looks = split ? (printed.piece_looks.empty() ? nullptr
                                                                           : &printed.piece_looks[i])
                                            : (printed.looks ? &*printed.looks : nullptr);
            if (i > 0) out.push_back('\n');
            const std::size_t written_from = out.size();
            if (ascii_line && printed.ascii_codes) {
                out += markup;  // all ASCII: the same in either encoding, no need to look
            } else {
                append_output(markup, out);
            }
            if (fenced && BreakCodeFences(out, written_from)) {
                fences_broken = true;
                // The zero-width spaces count too: the line as sent must still fit.
                const LineMeasure sent =
                    MeasureLine(std::string_view(out).substr(written_from), TextEncoding::kUtf8,
                                dialect, options.budget);
                if (!Within(sent, options.budget)) {
                    out.resize(line_start);
                    error = where() + "with the zero-width spaces that keep the text's ``` from "
                                      "closing the code block, the line " +
                            NeedsOver(sent, dialect, options.budget) + "; nothing written";
                    over_budget = true;
                    return false;
                }
            }
            if (render) {
                out.push_back('\n');
                if (looks) {
                    out += DrawStyledLine(*looks, depth, output, columns);
                } else {
                    out += RenderForTerminal(markup, depth, output, columns);
                }
            }
            if (preview) {
                if (looks) preview->AddStyledLine(*looks);
                else preview->AddLine(markup);
            }
        }
        if (fences_broken) {
            Complain(where() + "a ``` in the text would have closed the code block: a "
                               "zero-width space now stands after every second backtick");
        }
        return true;
    };

    BadLineReport bad_lines(options.on_bad_line);
    auto transform = [&](std::string_view line, std::string& out) {
        ++line_number;
        const std::size_t before = out.size();
        if (fade_line(line, out)) return LineOutcome::kWritten;
        if (options.text || options.on_bad_line == BadLine::kStop) return LineOutcome::kRefused;
        // A bad line among many: left out or kept as it came, and the rest go on.
        out.resize(before);
        over_budget = false;
        if (auto said = bad_lines.Note(line_number, error)) Complain(*said);
        if (options.on_bad_line == BadLine::kSkip) return LineOutcome::kDropped;
        AppendKeptLine(line, out);
        return LineOutcome::kWritten;
    };

    const bool utf8_output = output == Encoding::kUtf8;
    StreamEnd end = StreamEnd::kDone;
    if (options.text) {
        std::string out;
        if (transform(*options.text, out) == LineOutcome::kRefused) {
            end = StreamEnd::kRefused;
        } else {
            out.push_back('\n');
            // Flushed here: a full or closed output would otherwise fail unseen at exit.
            if (!WriteStandardOutput(out, utf8_output)) end = StreamEnd::kWriteFailed;
        }
    } else {
        end = TransformLines(
            stdin, [&](std::string_view bytes) { return WriteStandardOutput(bytes, utf8_output); },
            transform);
    }
    if (const std::string summary = fitted_lines.Summary(); !summary.empty()) Complain(summary);
    if (const std::string summary = bad_lines.Summary(); !summary.empty()) Complain(summary);
    const bool preview_written = !preview || preview->Finish();
    switch (end) {
        case StreamEnd::kRefused:  // a clear message, and the lines after it unread
            Complain(error);
            return over_budget ? kFailed : kBadUsage;  // bad input is bad usage
        case StreamEnd::kReadFailed:
            Complain("reading standard input failed after " + std::to_string(line_number) +
                     " line(s); what came after was not read");
            return kBadUsage;
        case StreamEnd::kWriteFailed:
            Complain("cannot write the output");
            return kFailed;
        case StreamEnd::kDone:
            break;
    }
    if (!preview_written) {
        Complain("cannot write the HTML preview");
        return kFailed;
    }
    return kDone;
}

}  // namespace

int RunFade(const FadeCommandOptions& options) {
    return PrintMarkup(options, [&](std::string_view text, ColorDepth depth, bool want_looks,
                                    PrintedLine& printed) {
        PrintFade(options, text, depth, want_looks, /*announcement=*/false, printed);
    });
}

int RunAnnounce(const FadeCommandOptions& options) {
    return PrintMarkup(options, [&](std::string_view text, ColorDepth depth, bool want_looks,
                                    PrintedLine& printed) {
        PrintFade(options, text, depth, want_looks, /*announcement=*/true, printed);
    });
}

int RunSend(const FadeCommandOptions& options) {
#ifdef _WIN32
    std::string error;
    const auto text = SingleLineClientText(
        *options.text, options.encoding.value_or(DefaultEncoding()), error);
    if (!text) {
        Complain(error);  // nothing is sent
        return kBadUsage;
    }
    if (options.fade == FadeKind::kWavyText) {
        // Posts its fixed line; the wave itself is printed once the line is said.
        const WavyTextResult wavy = WavyText(*text, options.limit);
        const ChatLineStatus status = StatusOfChatLine(
            wavy.posted, static_cast<double>(options.limit.duration.count()) / 1000.0);
        if (status.status != kDone) {
            Complain(status.message);
            return status.status;
        }
        std::printf("%s\n", wavy.wave.c_str());
        return kDone;
    }
    const DeliverableLine line = FadedLine(options, *text);
    if (line.delivery == LineDelivery::kNone) {
        Complain("this fade builds its line but does not send it (fade prints it)");
        return kFailed;
    }
    std::string unrestored;
    const Waited<ChatLineOutcome> sent = DeliverLine(line, options.limit, &unrestored);
    if (!unrestored.empty()) {
        std::string shown;
        AppendForTerminal(unrestored, options.encoding.value_or(DefaultEncoding()), shown);
        Complain("what was typed in the room's input box before the send was not put back "
                 "(the client did not answer, or more was typed there meanwhile, which is left "
                 "as it is); it was: " + shown);
    }
    const ChatLineStatus status = StatusOfChatLine(
        sent.value, static_cast<double>(options.limit.duration.count()) / 1000.0);
    if (status.status != kDone) {
        Complain(status.message);
        return status.status;
    }
    if (sent.timed_out()) {
        // Enter was answered, yet the line stayed in the box: whether the client said it
        // cannot be told from here, and a second send could say it twice.
        Complain("the client answered Enter but still held the line in its input box at the "
                 "limit; it may or may not have been said (what you had typed there was put "
                 "back)");
        return kUnknown;
    }
    return kDone;
#else
    (void)options;
    Complain("sending needs Windows: run lumivex-cli.exe on the Windows desktop where the "
             "chat client runs (fade prints the same line here)");
    return kNotThere;
#endif
}

int RunText(const FadeCommandOptions& options) {
    if (options.list) {
        for (const TextOperation& op : TextOperations()) {
            std::printf("  %-22s %.*s\n",
                        (std::string(op.name) + (op.argument_count == 2 ? " A B" : "")).c_str(),
                        static_cast<int>(op.description.size()), op.description.data());
        }
        return kDone;
    }
    const TextOperation* op = FindTextOperation(options.text_operation);
    if (op == nullptr) {
        Complain("unknown text operation \"" + options.text_operation +
                 "\" (lumivex-cli text --list names them)");
        return kBadUsage;
    }
    // The operation's own arguments come first, then the text; no text: standard input.
    const auto& given = options.text_arguments;
    if (given.size() < op->argument_count || given.size() > op->argument_count + 1) {
        Complain(std::string(op->name) + " takes " + std::to_string(op->argument_count) +
                 " argument(s) before the text");
        return kBadUsage;
    }
    std::vector<std::string> arguments;
    std::string error;
    for (std::size_t i = 0; i < op->argument_count; ++i) {
        // Arguments read as the text is, into UTF-8.
        const auto converted = DecodeInputLine(given[i], InputEncodingOf(options), false,
                                               TextEncoding::kUtf8, error);
        if (!converted) {
            Complain(error);
            return kBadUsage;
        }
        arguments.push_back(*converted);
    }
    FadeCommandOptions text_options = options;
    if (given.size() == op->argument_count + 1) text_options.text = given.back();
    return PrintMarkup(text_options, [&](std::string_view text, ColorDepth, bool want_looks,
                                         PrintedLine& printed) {
        std::string why;
        auto result = RunOnUtf8(*op, text, arguments, why);
        printed = PrintedLine(result.value_or(std::string()));
        printed.refused = why;
        if (want_looks) {  // drawn and previewed as it is, in the terminal's own colour
            printed.looks = StyledLine::Blank(printed.text);
            printed.looks->AddStyle(kUncoloured);
            printed.looks->encoding = TextEncoding::kUtf8;
        }
    });
}

int RunFadeCommand(const FadeCommandOptions& options) {
    switch (options.command) {
        case FadeCommand::kFade: return RunFade(options);
        case FadeCommand::kAnnounce: return RunAnnounce(options);
        case FadeCommand::kSend: return RunSend(options);
        case FadeCommand::kText: return RunText(options);
    }
    return kBadUsage;
}

}  // namespace lumivex::cli
