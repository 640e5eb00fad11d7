// Starting a program from a test: a start that works gives the process; any failure but
// Wine's lost start is reported at once, as the system gave it, without a second try.
#include "support/process_start.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace lumivex::test_support {
namespace {

// GetModuleFileNameA returns the number of characters copied, so no terminator ends up in the
// string.
std::string ThisProgram() {
    char self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    return std::string(self, length);
}

TEST(StartProcess, StartsTheProgramAndGivesItsProcess) {
    const std::string program = ThisProgram();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::string failure;
    // Runs this test program itself with a filter that matches no test, so the child exits 0
    // quickly and without a window.
    ASSERT_TRUE(StartProcess(program, "\"" + program + "\" --gtest_filter=NoSuchTest", startup,
                             false, CREATE_NO_WINDOW, &started, &failure))
        << failure;
    EXPECT_EQ(failure, "");
    // Allows up to 60 s for the child to end.
    EXPECT_EQ(::WaitForSingleObject(started.hProcess, 60000), WAIT_OBJECT_0);
    // Starts at 99 so an exit code that was never read cannot pass as 0.
    DWORD code = 99;
    ::GetExitCodeProcess(started.hProcess, &code);
    EXPECT_EQ(code, 0u);
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
}

TEST(StartProcess, AnotherFailureIsReportedAsItCameWithoutRetrying) {
    const struct {
        std::string program;
        DWORD error;
    } cases[] = {
        {"Z:/nonexistent/lumivex-missing.exe", ERROR_PATH_NOT_FOUND},
        {"C:/windows/win.ini", ERROR_BAD_EXE_FORMAT},
    };
    // Each case needs the exact message, made of the program path and the system's error number,
    // which shows the failure was passed on without a second try.
    for (const auto& c : cases) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        std::string failure;
        EXPECT_FALSE(StartProcess(c.program, "\"" + c.program + "\"", startup, false, 0, &started,
                                  &failure));
        EXPECT_EQ(failure, "cannot start " + c.program + " (error " + std::to_string(c.error) + ")");
        // On failure, started stays zeroed and no handle comes back.
        EXPECT_EQ(started.hProcess, nullptr);
    }
}

}  // namespace
}  // namespace lumivex::test_support
