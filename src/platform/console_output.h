#pragma once

namespace lumivex {

// Whether this process's standard output is a console window (not a file or a pipe).
bool StandardOutputIsConsole();

// Asks the console of standard output to act on escape sequences (colours, bold ...)
// instead of printing them. False when standard output is no console or it cannot.
bool EnableConsoleEscapes();

}  // namespace lumivex
