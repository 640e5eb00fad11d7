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
#include "fades/fade_line.h"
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
    return SetupOfRun(options, DefaultEncoding(), ColorDepth::kTrueColor, false).input_encoding;
}

// Runs the builder on TEXT or on every line of standard input, printing the markup in
// the terminal's encoding (followed by the line drawn as the room shows it, with
// --show) and adding each line to the HTML preview when asked. A line that comes with
// its looks is drawn and previewed by the ansi and html writers; other markup is read
// back for that. The builder fills one PrintedLine, line after line, reusing its storage.
int PrintMarkup(const FadeCommandOptions& options, const LineBuilder& build) {
    const TerminalEnvironment environment = TerminalEnvironment::FromProcess();
    const bool render = ShouldRender(options.show, StandardOutputIsTerminal(), environment);
    if (render) PrepareTerminalForEscapes();
    const int columns = render ? StandardOutputColumns() : 0;  // the drawing's rows
    const ColorDepth depth = ColorDepthOf(environment);
    std::optional<HtmlPreviewFile> preview;
    if (options.html_path) {
        preview.emplace(*options.html_path);
        if (!preview->ok()) {
            Complain("cannot write " + *options.html_path);
            return kFailed;
        }
    }
    LineFader fader(options,
                    SetupOfRun(options, DefaultEncoding(), depth, render || preview.has_value()),
                    build);
    std::string error;
    std::size_t line_number = 0;
    bool over_budget = false;  // a line that did not fit: the run failed, the input was fine
    // Each line written is drawn after it (--show) and added to the preview (--html).
    const WrittenPiece show = [&](const std::string& markup, const StyledLine* looks,
                                  std::string& out) {
        if (render) {
            out.push_back('\n');
            if (looks) {
                out += DrawStyledLine(*looks, depth, fader.output(), columns);
            } else {
                out += RenderForTerminal(markup, depth, fader.output(), columns);
            }
        }
        if (preview) {
            if (looks) preview->AddStyledLine(*looks);
            else preview->AddLine(markup);
        }
    };
    auto fade_line = [&](std::string_view line, std::string& out) {
        const bool faded = fader.Fade(line, line_number, out, show);
        for (const std::string& note : fader.TakeNotes()) Complain(note);
        if (!faded) {
            error = fader.error();
            over_budget = fader.over_budget();
        }
        return faded;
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

    const bool utf8_output = fader.output() == Encoding::kUtf8;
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
    if (const std::string summary = fader.FittedSummary(); !summary.empty()) Complain(summary);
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
    return PrintMarkup(options, FadeLineBuilder(options, /*announcement=*/false));
}

int RunAnnounce(const FadeCommandOptions& options) {
    return PrintMarkup(options, FadeLineBuilder(options, /*announcement=*/true));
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
