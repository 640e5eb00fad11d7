#include "cli_process.h"

#include <windows.h>

#include <thread>

#include "support/command_line.h"
#include "support/process_start.h"

namespace lumivex::test_support {
namespace {

// The program's path as CMake gives it; a Unix path is reached through Wine's Z: drive.
std::string ProgramPath() {
    std::string path = LUMIVEX_CLI_EXE;
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    return path;
}

// One pipe whose one end the child inherits.
struct Pipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;

    explicit Pipe(bool child_reads) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        ::CreatePipe(&read, &write, &inherit, 0);
        // Only the child's end is inherited.
        ::SetHandleInformation(child_reads ? write : read, HANDLE_FLAG_INHERIT, 0);
    }
    ~Pipe() {
        Close(read);
        Close(write);
    }
    static void Close(HANDLE& handle) {
        if (handle != nullptr) ::CloseHandle(handle);
        handle = nullptr;
    }
};

void ReadAll(HANDLE from, std::string* into) {
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        into->append(buffer, got);
    }
}

// The child's exit status once it ends within `bound`; a child still running then is
// ended, and has none.
std::optional<unsigned long> WaitForExit(HANDLE process, std::chrono::milliseconds bound) {
    if (::WaitForSingleObject(process, static_cast<DWORD>(bound.count())) != WAIT_OBJECT_0) {
        ::TerminateProcess(process, 99);
        ::WaitForSingleObject(process, 5000);
        return std::nullopt;
    }
    DWORD status = 0;
    ::GetExitCodeProcess(process, &status);
    return status;
}

CliRun Run(const std::vector<std::string>& arguments, const std::string& input,
           std::chrono::milliseconds bound, bool utf8_arguments) {
    CliRun run;
    Pipe in(true), out(false), err(false);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.read;
    startup.hStdOutput = out.write;
    startup.hStdError = err.write;
    const std::string path = ProgramPath();
    PROCESS_INFORMATION info{};
    const auto start = std::chrono::steady_clock::now();
    const std::string command_line = BuildCommandLine(path, arguments);
    const CommandLineText text = utf8_arguments ? CommandLineText::kUtf8 : CommandLineText::kAnsi;
    if (!StartProcess(path, command_line, startup, true, CREATE_NO_WINDOW, &info, &run.err,
                      text)) {
        return run;
    }
    ::CloseHandle(info.hThread);
    // The child holds its ends now; ours close so that the reads end with the child.
    Pipe::Close(in.read);
    Pipe::Close(out.write);
    Pipe::Close(err.write);
    std::thread out_reader(ReadAll, out.read, &run.out);
    std::thread err_reader(ReadAll, err.read, &run.err);
    DWORD written = 0;
    if (!input.empty()) {
        ::WriteFile(in.write, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
    }
    Pipe::Close(in.write);

    run.status = WaitForExit(info.hProcess, bound);
    run.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    ::CloseHandle(info.hProcess);
    out_reader.join();
    err_reader.join();
    return run;
}

// A console screen buffer that a child can write to, closed at the end.
struct ConsoleBuffer {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ConsoleBuffer() {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        handle = ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                             CONSOLE_TEXTMODE_BUFFER, nullptr);
        if (handle != INVALID_HANDLE_VALUE) ::SetConsoleScreenBufferSize(handle, {200, 50});
    }
    ~ConsoleBuffer() {
        if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
    ConsoleBuffer(const ConsoleBuffer&) = delete;
    ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

    // The first row's cells as UTF-8, trailing blanks dropped.
    std::string FirstRow() const {
        std::wstring cells(200, L' ');
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(handle, cells.data(), 200, {0, 0}, &read);
        cells.resize(read);
        while (!cells.empty() && cells.back() == L' ') cells.pop_back();
        const int size = static_cast<int>(cells.size());
        const int bytes =
            ::WideCharToMultiByte(CP_UTF8, 0, cells.data(), size, nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, cells.data(), size, text.data(), bytes, nullptr,
                              nullptr);
        return text;
    }
};

}  // namespace

CliRun RunCliIntoConsole(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds bound) {
    CliRun run;
    ::FreeConsole();  // a console of this process's own, which the child shares
    ::AllocConsole();
    const ConsoleBuffer console;
    if (console.handle == INVALID_HANDLE_VALUE) {
        run.err = "no console screen buffer: error " + std::to_string(::GetLastError());
        return run;
    }
    Pipe err(false);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = console.handle;
    startup.hStdError = err.write;
    const std::string path = ProgramPath();
    PROCESS_INFORMATION info{};
    if (!StartProcess(path, BuildCommandLine(path, arguments), startup, true, 0, &info, &run.err,
                      CommandLineText::kUtf8)) {
        return run;
    }
    ::CloseHandle(info.hThread);
    Pipe::Close(err.write);
    std::thread err_reader(ReadAll, err.read, &run.err);
    run.status = WaitForExit(info.hProcess, bound);
    ::CloseHandle(info.hProcess);
    err_reader.join();
    run.out = console.FirstRow();
    return run;
}

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input,
              std::chrono::milliseconds bound) {
    return Run(arguments, input, bound, false);
}

CliRun RunCliUtf8(const std::vector<std::string>& arguments, const std::string& input,
                  std::chrono::milliseconds bound) {
    return Run(arguments, input, bound, true);
}

}  // namespace lumivex::test_support
