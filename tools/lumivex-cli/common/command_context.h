#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/client_call.h"
#include "common/client_report.h"
#include "common/exit_status.h"

namespace lumivex::cli {

// What every client command body has at hand: what the command was given besides its
// request, its report, and the ways it ends.
class CommandContext {
  public:
    explicit CommandContext(const ClientCall& call);

    ClientReport& report() { return report_; }
    WaitLimit limit() const { return call_.limit; }

    // A text of the command line in the client's code page, for a field the client holds
    // on one line (a name, a subject, a keyword, a chat line): no control character, no
    // line break. nullopt after saying why (the caller ends with kBadUsage).
    std::optional<std::string> ClientArgument(std::string_view argument);
    // The same for a text of several lines (a mail, an instant message).
    std::optional<std::string> MultiLineArgument(std::string_view argument);
    // A command's main text of several lines: from the file when one was given (--file),
    // else `text`.
    std::optional<std::string> TextOrFile(std::string_view text,
                                          const std::optional<std::string>& file);
    // Lines that each go on one line of the client (chat lines): from the file when one
    // was given, else `text`, which is one line.
    std::optional<std::string> LinesOrFile(std::string_view text,
                                           const std::optional<std::string>& file);

    // Ends the command: prints the report; kDone.
    int Done();
    // Ends the command with a message on stderr: "lumivex-cli: COMMAND: message".
    int Fail(ExitStatus status, const std::string& message);
    // Ends a command whose wait ran out: says after how long and what was done before.
    int TimedOut(const std::string& waiting_for, const std::string& done_before);
    // The message of a press the client took and never answered (status kUnknown):
    // "the client took PRESS but did not answer within N s; WHAT_NOW".
    std::string MayHaveHappened(const std::string& press, const std::string& what_now) const;
    // kNotThere with a message when no client runs; nullopt when it does.
    std::optional<int> NeedClient();

  private:
    const ClientCall& call_;
    Encoding encoding_;
    ClientReport report_;
};

}  // namespace lumivex::cli
