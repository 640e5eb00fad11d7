#pragma once

namespace lumivex::cli {

// Whether standard output is a terminal (not a file or a pipe).
bool StandardOutputIsTerminal();

// Readies the terminal for escape sequences where it needs it (a Windows console);
// elsewhere nothing is needed.
void PrepareTerminalForEscapes();

}  // namespace lumivex::cli
