/*
 * Turns text into chat markup for the fade, announce and text commands, and on Windows sends a
 * faded line to the open chat room. Each Run function builds a MarkupBuilder closure and hands it
 * to PrintMarkup. PrintMarkup takes the text either from the Options text or line by line from
 * standard input, and converts it from the terminal's encoding. It then runs the builder, writes
 * the result back in that encoding and, when asked, adds each markup line to an HTML preview file.
 * RunText first checks the chosen operation and its arguments, then uses the same path with a
 * copied Options.
 */
#include "commands.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "fade/announcement_fade.h"
#include "fade/four_color_fade.h"
#include "html_preview.h"
#include "line_stream.h"
#include "text/text_operations.h"
#include "terminal_text.h"
#ifdef _WIN32
#include "chatlink/chat_room.h"
#endif

namespace lumivex::cli {
namespace {

using MarkupBuilder = std::function<std::string(std::string_view text)>;

// Every error goes to stderr with the program's prefix, so stdout carries only markup.
void Complain(const std::string& message) {
    std::fprintf(stderr, "lumivex-cli: %s\n", message.c_str());
}

// Runs the builder on TEXT or on every line of standard input, printing the markup in
// the terminal's encoding and adding each line to the HTML preview when asked.
int PrintMarkup(const Options& options, const MarkupBuilder& build) {
    // Options without an explicit encoding fall back to the default encoding; RunSend and RunText
    // use the same rule.
    const Encoding encoding = options.encoding.value_or(DefaultEncoding());
    std::optional<HtmlPreviewFile> preview;
    // The preview file is opened before any input is read, so a path that cannot be written fails
    // with status 1 before any markup is printed.
    if (options.html_path) {
        preview.emplace(*options.html_path);
        if (!preview->ok()) {
            Complain("cannot write " + *options.html_path);
            return 1;
        }
    }
    // The lambda shares error. FromTerminal fills it when a line does not convert, and the final
    // report prefers it to the general write message.
    std::string error;
    auto transform = [&](std::string_view line, std::string& out) {
        const auto text = FromTerminal(line, encoding, error);
        // A line that does not convert yields false with nothing appended, so no partial markup
        // for it reaches the output.
        if (!text) return false;
        const std::string markup = build(*text);
        AppendForTerminal(markup, encoding, out);
        if (preview) preview->AddLine(markup);
        return true;
    };

    bool ok;
    if (options.text) {
        std::string out;
        // With TEXT given there is exactly one line. The newline is added here, and nothing is
        // written when the conversion failed.
        ok = transform(*options.text, out);
        out.push_back('\n');
        if (ok) ok = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
    } else {
        ok = TransformLines(stdin, stdout, transform);
    }
    // Finish runs even after an earlier failure. Its failure becomes the message only when no
    // conversion error was recorded first, so the earlier cause is the one reported.
    if (preview && !preview->Finish() && error.empty()) error = "cannot write the HTML preview";
    // Status 1 covers both a failed conversion (error set) and a failed write (ok false with no
    // error, e.g. fwrite returning fewer bytes than out.size()).
    if (!ok || !error.empty()) {
        Complain(error.empty() ? "cannot write the output" : error);
        return 1;
    }
    return 0;
}

}  // namespace

// The first four entries of options.colors are the fade's four colors, and the style's tags wrap
// the faded text.
std::string FadedLine(const Options& options, std::string_view text) {
    const auto& c = options.colors;
    std::string line = OpeningTag(options.style);
    line += FadeFourColors(c[0], c[1], c[2], c[3], text, options.wavy);
    line += ClosingTag(options.style);
    return line;
}

int RunFade(const Options& options) {
    return PrintMarkup(options, [&](std::string_view text) { return FadedLine(options, text); });
}

int RunAnnounce(const Options& options) {
    return PrintMarkup(options, [](std::string_view text) { return AnnouncementMarkup(text); });
}

// Only Windows builds reach the client. Other builds report the problem and return 1 without
// reading the text.
int RunSend(const Options& options) {
#ifdef _WIN32
    std::string error;
    const auto text = FromTerminal(*options.text, options.encoding.value_or(DefaultEncoding()), error);
    if (!text) {
        Complain(error);
        return 1;
    }
    // Building the line with FadedLine makes what is sent match what fade prints for the same
    // options.
    if (!SendChatLine(FadedLine(options, *text))) {
        Complain("no chat room is open in the client (is the client running?)");
        return 1;
    }
    return 0;
#else
    (void)options;
    Complain("sending needs Windows: run lumivex-cli.exe on the Windows desktop where the "
             "chat client runs (fade prints the same line here)");
    return 1;
#endif
}

int RunText(const Options& options) {
    // --list prints each operation name padded to 22 columns, with " A B" added for two-argument
    // operations, and then stops.
    if (options.list) {
        for (const TextOperation& op : TextOperations()) {
            std::printf("  %-22s %.*s\n",
                        (std::string(op.name) + (op.argument_count == 2 ? " A B" : "")).c_str(),
                        static_cast<int>(op.description.size()), op.description.data());
        }
        return 0;
    }
    const TextOperation* op = FindTextOperation(options.text_operation);
    if (op == nullptr) {
        Complain("unknown text operation \"" + options.text_operation +
                 "\" (lumivex-cli text --list names them)");
        // An unknown operation or a wrong argument count returns 2, unlike the 1 used for
        // conversion and write failures.
        return 2;
    }
    // The operation's own arguments come first, then the text; no text: standard input.
    const auto& given = options.text_arguments;
    // Worked case: an operation with argument_count 2 accepts two values (the text then comes from
    // stdin) or three (the last is the text). It refuses one or four.
    if (given.size() < op->argument_count || given.size() > op->argument_count + 1) {
        Complain(std::string(op->name) + " takes " + std::to_string(op->argument_count) +
                 " argument(s) before the text");
        return 2;
    }
    const Encoding encoding = options.encoding.value_or(DefaultEncoding());
    std::vector<std::string> arguments;
    std::string error;
    // Only the operation's own arguments are converted here. The trailing text, if any, is
    // converted inside PrintMarkup like any other input.
    for (std::size_t i = 0; i < op->argument_count; ++i) {
        const auto converted = FromTerminal(given[i], encoding, error);
        if (!converted) {
            Complain(error);
            return 1;
        }
        arguments.push_back(*converted);
    }
    // The copy lets the given text be set without changing the caller's Options.
    Options text_options = options;
    if (given.size() == op->argument_count + 1) text_options.text = given.back();
    return PrintMarkup(text_options, [&](std::string_view text) {
        return op->run(text, std::span<const std::string>(arguments));
    });
}

}  // namespace lumivex::cli
