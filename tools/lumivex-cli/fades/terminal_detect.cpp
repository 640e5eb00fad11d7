#include "fades/terminal_detect.h"

#ifdef _WIN32
#include "platform/console_output.h"
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include <cstdlib>

namespace lumivex::cli {

namespace {

int ColumnsFromEnvironment() {
    const char* value = std::getenv("COLUMNS");
    const int columns = value == nullptr ? 0 : std::atoi(value);
    return columns > 0 ? columns : 0;
}

}  // namespace

#ifdef _WIN32
int StandardOutputColumns() {
    const int columns = ConsoleColumns();
    return columns > 0 ? columns : ColumnsFromEnvironment();
}
bool StandardOutputIsTerminal() { return StandardOutputIsConsole(); }
void PrepareTerminalForEscapes() { EnableConsoleEscapes(); }
#else
int StandardOutputColumns() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return ColumnsFromEnvironment();
}
bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }
void PrepareTerminalForEscapes() {}
#endif

}  // namespace lumivex::cli
