#pragma once
#include "fades/fade_options.h"

namespace lumivex::cli {

// Runs the fade command the options name: one of the four below.
int RunFadeCommand(const FadeCommandOptions& options);

// Each returns the process exit status (common/exit_status.h), a message on stderr when
// not 0.
int RunFade(const FadeCommandOptions& options);
int RunAnnounce(const FadeCommandOptions& options);
int RunSend(const FadeCommandOptions& options);
int RunText(const FadeCommandOptions& options);

}  // namespace lumivex::cli
