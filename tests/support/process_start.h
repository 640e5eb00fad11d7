#pragma once
// Starts a program from a test, for every test that starts one (the practice client,
// lumivex.exe, lumivex-cli.exe, the packaged programs).
#include <windows.h>

#include <string>

namespace lumivex::test_support {

// CreateProcessA with these settings. True with `*started` filled (the caller owns both
// handles). False with `*failure` saying what happened: "cannot start PROGRAM (error N)",
// and every earlier attempt when the start was tried again.
bool StartProcess(const std::string& program, const std::string& command_line,
                  STARTUPINFOA& startup, bool inherit_handles, DWORD creation_flags,
                  PROCESS_INFORMATION* started, std::string* failure);

}  // namespace lumivex::test_support
