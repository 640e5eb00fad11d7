/*
 * Checks that BuildCommandLine quotes arguments so that CommandLineToArgvW splits the line back
 * into exactly the same strings. The line is widened with the ANSI code page, parsed, then
 * narrowed again for comparison.
 */
#include "support/command_line.h"

#include <gtest/gtest.h>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

namespace lumivex::test_support {
namespace {

// The program's own parsing splits the line back into the same arguments.
TEST(HarnessCommandLine, ArgumentsSurviveTheProgramsParsing) {
    // The arguments cover the hard cases of the parsing rules: an empty string, spaces and tabs,
    // embedded quotes, backslashes before a quote or at the end, a path and high bytes.
    const std::vector<std::string> arguments = {
        "plain",      "",        "two words",     "tab\there",       "quote\"inside",
        "trailing\\", "dir\\\\", "back\\\"quote", "Z:\\work\\x.exe", "\xE9\xB2"};
    const std::string line = BuildCommandLine("Z:\\some dir\\p.exe", arguments);
    // A length of -1 includes the terminating NUL in the count, so `wide` ends with it.
    const int size = ::MultiByteToWideChar(CP_ACP, 0, line.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, line.c_str(), -1, wide.data(), size);
    int count = 0;
    wchar_t** parsed = ::CommandLineToArgvW(wide.c_str(), &count);
    // One more than the arguments, because element 0 is the program path.
    ASSERT_EQ(count, static_cast<int>(arguments.size()) + 1) << line;
    for (int i = 1; i < count; ++i) {
        // 256 bytes hold the longest argument here with its NUL.
        char back[256] = {};
        ::WideCharToMultiByte(CP_ACP, 0, parsed[i], -1, back, sizeof back, nullptr, nullptr);
        EXPECT_EQ(back, arguments[static_cast<std::size_t>(i - 1)]) << line;
    }
    ::LocalFree(parsed);
}

}  // namespace
}  // namespace lumivex::test_support
