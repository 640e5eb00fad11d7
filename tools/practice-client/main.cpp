// The practice client as a program of its own. Started with no arguments it is ready for
// a person: signed on under a sample screen name, with a welcome window and a chat room.
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <string>
#include <vector>

#include "lumivex_version.h"
#include "options.h"
#include "practice_client.h"

namespace {

// The command line's arguments after the program name, in the ANSI code page.
std::vector<std::string> CommandLineArguments() {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 1; wide != nullptr && i < count; ++i) {
        const int size =
            ::WideCharToMultiByte(CP_ACP, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
        ::WideCharToMultiByte(CP_ACP, 0, wide[i], -1, argument.data(), size, nullptr, nullptr);
        argument.resize(argument.size() - 1);
        arguments.push_back(std::move(argument));
    }
    ::LocalFree(wide);
    return arguments;
}

// A window program has no console of its own: the version goes to the standard output
// it was given (a pipe or a file), else to the console of the prompt it was started
// from, else into a message box.
void TellVersion() {
    const std::string text = std::string("practice-client ") + LUMIVEX_VERSION_TEXT + "\r\n";
    HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
        out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    }
    DWORD written = 0;
    if (out != nullptr && out != INVALID_HANDLE_VALUE &&
        ::WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
        return;
    }
    ::MessageBoxA(nullptr, text.c_str(), "Practice client", MB_OK | MB_ICONINFORMATION);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace lumivex::practice;
    const auto parsed = ParseOptions(CommandLineArguments());
    if (!parsed.options) {
        const std::string text = parsed.error + "\n\n" + UsageText();
        ::MessageBoxA(nullptr, text.c_str(), "Practice client", MB_OK | MB_ICONERROR);
        return kBadArguments;
    }
    if (parsed.options->version) {
        TellVersion();
        return 0;
    }
    return RunPracticeClient(*parsed.options);
}
