#pragma once

namespace lumivex::cli {

// Whether standard output is a terminal (not a file or a pipe).
bool StandardOutputIsTerminal();

// The terminal's width in columns, or 0 when standard output is no terminal or does not
// say (the COLUMNS variable is taken when it does not).
int StandardOutputColumns();

// Readies the terminal for escape sequences where it needs it (a Windows console);
// elsewhere nothing is needed.
void PrepareTerminalForEscapes();

}  // namespace lumivex::cli
