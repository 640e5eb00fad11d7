#pragma once
#include "cli_options.h"
#include "fade/library/line_delivery.h"

namespace lumivex::cli {

// Each returns the process exit status (exit_status.h), a message on stderr when not 0.
int RunFade(const Options& options);
int RunAnnounce(const Options& options);
int RunSend(const Options& options);
int RunText(const Options& options);

// The line that fade prints and send delivers: the style's tags around the chosen
// fade's markup, with the way that fade delivers it.
DeliverableLine FadedLine(const Options& options, std::string_view text);

}  // namespace lumivex::cli
