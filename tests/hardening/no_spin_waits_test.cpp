// Waiting costs no processor time: a wait for the client that runs out, and lumivex.exe
// resting on its main window, each use well under 5 % of a core.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>

#include "app/form_layouts.h"
#include "client/shared/pumping_wait.h"
#include "lumivex_program.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test_support::LumivexProgram;

constexpr double kMostOfACore = 0.05;  // the limit: 5 % of one core
constexpr auto kSpan = 2s;

// Processor time (user and kernel) the process has used so far.
double CpuSecondsOf(HANDLE process) {
    FILETIME created, ended, kernel, user;
    EXPECT_TRUE(::GetProcessTimes(process, &created, &ended, &kernel, &user));
    const auto seconds = [](FILETIME t) {
        const ULARGE_INTEGER value{{t.dwLowDateTime, t.dwHighDateTime}};
        return static_cast<double>(value.QuadPart) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(NoSpinWaits, APumpingWaitThatRunsOutRestsTheProcessor) {
    int looks = 0;
    const double cpu_before = CpuSecondsOf(::GetCurrentProcess());
    const auto start = Clock::now();
    const auto waited = PumpingWait(
        [&] {
            ++looks;
            return WindowHandle{nullptr};
        },
        WaitLimit{kSpan});
    const double wall = SecondsSince(start);
    const double cpu = CpuSecondsOf(::GetCurrentProcess()) - cpu_before;

    EXPECT_TRUE(waited.timed_out());
    EXPECT_GE(wall, 1.9);
    EXPECT_LT(cpu / wall, kMostOfACore) << cpu << " s of processor time in " << wall << " s";
    // A look every rest in the queue, not as fast as the processor allows: a spinning
    // wait looks thousands of times as often. A rest can end early (a message comes, the
    // system's timer ticks coarsely), so up to twice the count still rests.
    const auto most_looks = 2 * wall * 1000.0 / static_cast<double>(kPumpingWaitRest.count()) + 10;
    EXPECT_LE(looks, most_looks) << looks << " looks in " << wall << " s";
    EXPECT_GE(looks, 20);
    RecordProperty("cpu_ms", static_cast<int>(cpu * 1000));
    RecordProperty("looks", looks);
}

TEST(NoSpinWaits, TheIdleMainWindowRestsTheProcessor) {
    const auto program = LumivexProgram::Start();
    ASSERT_NE(program, nullptr);
    test_support::PostClick(program->Splash());
    const HWND form = program->WaitForMainWindow(10s);
    ASSERT_NE(form, nullptr);
    // The load announcement's wait and the first paint are over.
    ASSERT_TRUE(test_support::WaitForInputIdle(program->process_id()));
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, program->process_id());
    ASSERT_NE(process, nullptr);

    const double cpu_before = CpuSecondsOf(process);
    const auto start = Clock::now();
    ::Sleep(static_cast<DWORD>(std::chrono::milliseconds(kSpan).count()));
    const double wall = SecondsSince(start);
    const double idle_cpu = CpuSecondsOf(process) - cpu_before;
    EXPECT_LT(idle_cpu / wall, kMostOfACore)
        << idle_cpu << " s of processor time in " << wall << " s";

    // The measure sees the program's work: moving a bar end to end, many times, shows.
    const HWND bar = ::GetDlgItem(form, Form1ControlId("red1"));
    ASSERT_NE(bar, nullptr);
    const double cpu_before_work = CpuSecondsOf(process);
    for (int i = 0; i < 1000; ++i) {
        test_support::SendBounded(form, WM_HSCROLL, i % 2 == 0 ? SB_RIGHT : SB_LEFT,
                                  reinterpret_cast<LPARAM>(bar));
        ::UpdateWindow(form);
    }
    const double work_cpu = CpuSecondsOf(process) - cpu_before_work;
    EXPECT_GT(work_cpu, 0.0);
    RecordProperty("idle_cpu_ms", static_cast<int>(idle_cpu * 1000));
    RecordProperty("work_cpu_ms", static_cast<int>(work_cpu * 1000));
    ::CloseHandle(process);
}

}  // namespace
}  // namespace lumivex
