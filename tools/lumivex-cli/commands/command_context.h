#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "cli_options.h"
#include "client_report.h"
#include "exit_status.h"

namespace lumivex::cli {

// What every client command body has at hand: the request, its report, and the ways
// it ends.
class CommandContext {
  public:
    CommandContext(const ClientRequest& request, Encoding encoding);

    const ClientRequest& request() const { return request_; }
    ClientReport& report() { return report_; }
    WaitLimit limit() const { return request_.limit; }

    // A text of the command line in the client's code page; nullopt after saying why
    // (the caller ends with kBadUsage).
    std::optional<std::string> ClientArgument(std::string_view argument);
    // The request's main text: from --file when given, else `text`.
    std::optional<std::string> TextOrFile();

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
    const ClientRequest& request_;
    Encoding encoding_;
    ClientReport report_;
};

}  // namespace lumivex::cli
