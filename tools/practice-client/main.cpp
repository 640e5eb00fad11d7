// The practice client as a program of its own. Started with no arguments it is ready for
// a person: signed on under a sample screen name, with a welcome window and a chat room.
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <string>
#include <vector>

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

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace lumivex::practice;
    const auto parsed = ParseOptions(CommandLineArguments());
    if (!parsed.options) {
        const std::string text = parsed.error + "\n\n" + UsageText();
        ::MessageBoxA(nullptr, text.c_str(), "Practice client", MB_OK | MB_ICONERROR);
        return kBadArguments;
    }
    return RunPracticeClient(*parsed.options);
}
