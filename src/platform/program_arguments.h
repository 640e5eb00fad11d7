#pragma once
#include <string>
#include <vector>

namespace lumivex {

// The program's arguments as the system keeps them (UTF-16), each converted to UTF-8,
// the program's own name left out. The arguments main() gets have been through the ANSI
// code page, which silently turns what it cannot hold into "?" or a look-alike letter.
std::vector<std::string> Utf8ProgramArguments();

// Standard input as the bytes it holds: in text mode a Ctrl-Z (0x1A) would end it early
// and CR LF would be changed.
void ReadStandardInputAsBytes();

}  // namespace lumivex
