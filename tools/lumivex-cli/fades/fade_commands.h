#pragma once
#include "fades/fade_options.h"

namespace lumivex::cli {

// Runs the fade command the options name: one of the four below.
int RunFadeCommand(const FadeOptions& options);

// Each returns the process exit status (common/exit_status.h), a message on stderr when
// not 0.
int RunFade(const FadeOptions& options);
int RunAnnounce(const FadeOptions& options);
int RunSend(const FadeOptions& options);
int RunText(const FadeOptions& options);

}  // namespace lumivex::cli
