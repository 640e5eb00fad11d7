/*
 * Takes the command line as UTF-16 from the system, splits it with CommandLineToArgvW and converts
 * each word after the program name to UTF-8. It also switches standard input to binary mode.
 */
#include "platform/program_arguments.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string_view>

namespace lumivex {
namespace {

std::string WideToUtf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // The first call measures the UTF-8 byte count and the second writes it; a failed measure
    // gives empty text.
    const int bytes =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), bytes, nullptr, nullptr);
    return out;
}

// The array CommandLineToArgvW hands out, freed with LocalFree.
struct ArgumentArray {
    int count = 0;
    // The split happens in the member initializer, so constructing the object does the work and
    // the destructor frees it; `words` is null if the split fails.
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    ArgumentArray() = default;
    ~ArgumentArray() { ::LocalFree(words); }
    ArgumentArray(const ArgumentArray&) = delete;
    ArgumentArray& operator=(const ArgumentArray&) = delete;
};

}  // namespace

std::vector<std::string> Utf8ProgramArguments() {
    const ArgumentArray arguments;
    std::vector<std::string> out;
    // Starting at 1 drops the program name, and a null array gives no arguments.
    for (int i = 1; arguments.words != nullptr && i < arguments.count; ++i) {
        out.push_back(WideToUtf8(arguments.words[i]));
    }
    return out;
}

void ReadStandardInputAsBytes() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
}

}  // namespace lumivex
