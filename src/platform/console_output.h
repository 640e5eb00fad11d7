#pragma once
#include <string_view>

namespace lumivex {

// Whether this process's standard output is a console window (not a file or a pipe).
bool StandardOutputIsConsole();

// The width in columns of the window of standard output's console, 0 when it is none.
int ConsoleColumns();

// Asks the console of standard output to act on escape sequences (colours, bold ...)
// instead of printing them. False when standard output is no console or it cannot.
bool EnableConsoleEscapes();

// Writes UTF-8 text to the console of standard output through the console's own
// Unicode output (as UTF-16), so that every character shows whatever the console's code
// page (an emoji too, where the console's font has it). An ill-formed byte shows as
// U+FFFD. False when standard output is no console or not all of it was written.
bool WriteUtf8ToConsole(std::string_view text);

// The same into a given console screen buffer (a console output HANDLE).
bool WriteUtf8ToConsoleBuffer(void* console, std::string_view text);

}  // namespace lumivex
