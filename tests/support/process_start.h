#pragma once
// Starts a program from a test, for every test that starts one (the practice client,
// lumivex.exe, lumivex-cli.exe, the packaged programs).
#include <windows.h>

#include <string>

namespace lumivex::test_support {

// How the program and command line texts are written: in the ANSI code page
// (CreateProcessA), or in UTF-8 and handed over as UTF-16 (CreateProcessW), as a shell
// hands over what the user typed.
enum class CommandLineText { kAnsi, kUtf8 };

// CreateProcess with these settings. True with `*started` filled (the caller owns both
// handles). False with `*failure` saying what happened: "cannot start PROGRAM (error N)",
// and every earlier attempt when the start was tried again.
bool StartProcess(const std::string& program, const std::string& command_line,
                  STARTUPINFOA& startup, bool inherit_handles, DWORD creation_flags,
                  PROCESS_INFORMATION* started, std::string* failure,
                  CommandLineText text = CommandLineText::kAnsi);

}  // namespace lumivex::test_support
