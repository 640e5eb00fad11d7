#pragma once
// Runs lumivex-cli.exe from a test as a process of its own, as a script would, and
// gives back what it printed, its exit status and how long it ran.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lumivex::test_support {

struct CliRun {
    std::optional<unsigned long> status;  // std::nullopt: still running at the bound (ended)
    std::string out;                      // standard output, as written
    std::string err;                      // standard error
    std::chrono::milliseconds elapsed{0};
};

// Starts lumivex-cli.exe with these arguments (and `input` on its standard input),
// waits for its end, at most `bound`, and collects its output.
CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input = {},
              std::chrono::milliseconds bound = std::chrono::milliseconds(60000));

// The same with the arguments in UTF-8, handed to the program as a shell does: in a
// command line of UTF-16 (CreateProcessW), so that characters outside the ANSI code page
// reach it as they are.
CliRun RunCliUtf8(const std::vector<std::string>& arguments, const std::string& input = {},
                  std::chrono::milliseconds bound = std::chrono::milliseconds(60000));

// Starts lumivex-cli.exe with these arguments (UTF-8, as RunCliUtf8) and its standard
// output a console screen buffer of this process's own console (made for it: the test's
// process takes a console of its own), and gives back what the console's cells show, as
// UTF-8, trailing blanks dropped. Its exit status and standard error as RunCli.
CliRun RunCliIntoConsole(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds bound = std::chrono::milliseconds(60000));

}  // namespace lumivex::test_support
