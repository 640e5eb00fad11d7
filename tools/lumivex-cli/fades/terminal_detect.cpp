#include "fades/terminal_detect.h"

#ifdef _WIN32
#include "platform/console_output.h"
#else
#include <unistd.h>
#endif

namespace lumivex::cli {

#ifdef _WIN32
bool StandardOutputIsTerminal() { return StandardOutputIsConsole(); }
void PrepareTerminalForEscapes() { EnableConsoleEscapes(); }
#else
bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }
void PrepareTerminalForEscapes() {}
#endif

}  // namespace lumivex::cli
