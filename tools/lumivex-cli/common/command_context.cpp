#include "common/command_context.h"

#include <cstdio>

#include "chatlink/client_tree.h"
#include "common/client_text.h"
#include "common/terminal_text.h"

namespace lumivex::cli {

CommandContext::CommandContext(const ClientCall& call)
    : call_(call),
      encoding_(call.encoding.value_or(DefaultEncoding())),
      report_(call.json, encoding_) {}

std::optional<std::string> CommandContext::ClientArgument(std::string_view argument) {
    std::string error;
    auto text = SingleLineClientText(argument, encoding_, error);
    if (!text) Fail(kBadUsage, error);
    return text;
}

std::optional<std::string> CommandContext::MultiLineArgument(std::string_view argument) {
    std::string error;
    auto text = ClientText(argument, encoding_, error);
    if (!text) Fail(kBadUsage, error);
    return text;
}

std::optional<std::string> CommandContext::TextOrFile(std::string_view text,
                                                      const std::optional<std::string>& file) {
    if (!file) return MultiLineArgument(text);
    std::string error;
    auto read = ClientTextOfFile(*file, encoding_, error);
    if (!read) Fail(kBadUsage, error);
    return read;
}

std::optional<std::string> CommandContext::LinesOrFile(std::string_view text,
                                                       const std::optional<std::string>& file) {
    if (!file) return ClientArgument(text);
    std::string error;
    auto read = ClientLinesOfFile(*file, encoding_, error);
    if (!read) Fail(kBadUsage, error);
    return read;
}

int CommandContext::Done() {
    const std::string out = report_.Finish();
    if (!out.empty() && std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) {
        return Fail(kFailed, "cannot write the output");
    }
    std::fflush(stdout);
    return kDone;
}

int CommandContext::Fail(ExitStatus status, const std::string& message) {
    std::fprintf(stderr, "lumivex-cli: %s: %s\n", call_.words.c_str(), message.c_str());
    return status;
}

int CommandContext::TimedOut(const std::string& waiting_for, const std::string& done_before) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g",
                  static_cast<double>(call_.limit.duration.count()) / 1000.0);
    return Fail(kTimedOut, "timed out after " + std::string(seconds) + " s waiting for " +
                               waiting_for + "; " + done_before);
}

std::string CommandContext::MayHaveHappened(const std::string& press,
                                            const std::string& what_now) const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g",
                  static_cast<double>(call_.limit.duration.count()) / 1000.0);
    return "the client took " + press + " but did not answer within " + seconds + " s; " +
           what_now;
}

std::optional<int> CommandContext::NeedClient() {
    if (LocateMainWindow() != nullptr) return std::nullopt;
    return Fail(kNotThere, "no chat client is running");
}

}  // namespace lumivex::cli
