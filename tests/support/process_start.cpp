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

std::wstring Utf8ToWide(const std::string& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int chars = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(chars), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), chars);
    return wide;
}

// One try. CreateProcess may write into its command line: each try gets a fresh copy.
bool CreateOnce(const std::string& program, const std::string& command_line,
                STARTUPINFOA& startup, BOOL inherit, DWORD flags, PROCESS_INFORMATION* started,
                CommandLineText text) {
    if (text == CommandLineText::kAnsi) {
        std::string line = command_line;
        return ::CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, inherit, flags,
                                nullptr, nullptr, &startup, started);
    }
    STARTUPINFOW wide_startup{};
    wide_startup.cb = sizeof wide_startup;
    wide_startup.dwFlags = startup.dwFlags;
    wide_startup.wShowWindow = startup.wShowWindow;
    wide_startup.hStdInput = startup.hStdInput;
    wide_startup.hStdOutput = startup.hStdOutput;
    wide_startup.hStdError = startup.hStdError;
    const std::wstring wide_program = Utf8ToWide(program);
    std::wstring line = Utf8ToWide(command_line);
    return ::CreateProcessW(wide_program.c_str(), line.data(), nullptr, nullptr, inherit, flags,
                            nullptr, nullptr, &wide_startup, started);
}

}  // namespace

bool StartProcess(const std::string& program, const std::string& command_line,
                  STARTUPINFOA& startup, bool inherit_handles, DWORD creation_flags,
                  PROCESS_INFORMATION* started, std::string* failure, CommandLineText text) {
    std::string earlier;
    for (int attempt = 1;; ++attempt) {
        *started = {};
        if (CreateOnce(program, command_line, startup, inherit_handles ? TRUE : FALSE,
                       creation_flags, started, text)) {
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
