#include "process_start.h"

#include <iostream>

namespace lumivex::test_support {
namespace {

// Under Wine (8.0 here), CreateProcess now and then fails with ERROR_INTERNAL_ERROR (1359),
// seen once in a whole Windows suite run on a busy 2-core machine. Wine's NtCreateUserProcess
// gives STATUS_INTERNAL_ERROR when the new Unix process is gone before it has reported to
// the wineserver (init_process_done) and left no exit code: its server socket hung up. In
// that run the process vanished silently (no Wine message on standard error, no kernel
// report of a crash), before Wine had set up its own signal handling; nothing the test
// or the program does happens that early, and nothing of ours is shared with it but the
// warm server and prefix, which served every start before and after. About 4,500 starts
// of lumivex-cli.exe and practice-client.exe, sequential and 4 to 8 at a time, beside busy
// loops, a native build and the Wine suite itself, did not fail once, so the cause could
// not be removed here. For that error only the start is tried again, after a short pause,
// a few times; each retry is said on standard error, and a final failure names every try.
constexpr DWORD kLostWhileStarting = ERROR_INTERNAL_ERROR;
constexpr int kAttempts = 3;
constexpr DWORD kPauseMilliseconds = 200;

std::string Attempt(const std::string& program, DWORD error) {
    return "cannot start " + program + " (error " + std::to_string(error) + ")";
}

}  // namespace

bool StartProcess(const std::string& program, const std::string& command_line,
                  STARTUPINFOA& startup, bool inherit_handles, DWORD creation_flags,
                  PROCESS_INFORMATION* started, std::string* failure) {
    std::string earlier;
    for (int attempt = 1;; ++attempt) {
        // CreateProcessA may write into its command line: each attempt gets a fresh copy.
        std::string line = command_line;
        *started = {};
        if (::CreateProcessA(program.c_str(), line.data(), nullptr, nullptr,
                             inherit_handles ? TRUE : FALSE, creation_flags, nullptr, nullptr,
                             &startup, started)) {
            if (!earlier.empty()) {
                std::cerr << "note: started " << program << " on attempt " << attempt
                          << " after: " << earlier << "\n";
            }
            return true;
        }
        const DWORD error = ::GetLastError();
        if (error != kLostWhileStarting || attempt == kAttempts) {
            *failure = Attempt(program, error);
            if (!earlier.empty()) {
                *failure += " on attempt " + std::to_string(attempt) + ", after: " + earlier;
            }
            return false;
        }
        earlier += (earlier.empty() ? "" : "; ") + Attempt(program, error) + " on attempt " +
                   std::to_string(attempt) + " (Wine lost the new process before it reported in)";
        std::cerr << "note: " << Attempt(program, error) << ", trying again\n";
        ::Sleep(kPauseMilliseconds);
    }
}

}  // namespace lumivex::test_support
