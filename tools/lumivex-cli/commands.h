#pragma once
#include "cli_options.h"

namespace lumivex::cli {

// Each returns the process exit status: 0 done, 1 failed (message on stderr).
int RunFade(const Options& options);
int RunAnnounce(const Options& options);
int RunSend(const Options& options);
int RunText(const Options& options);

// The line the main window would send: the style's tags around the four-colour fade.
std::string FadedLine(const Options& options, std::string_view text);

}  // namespace lumivex::cli
