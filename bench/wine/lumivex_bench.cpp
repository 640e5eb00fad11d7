// lumivex-bench: measures lumivex.exe from the outside, beside the practice client.
//
//   start-up      from CreateProcess to the splash being shown, several starts;
//   idle          working set and CPU use of the program resting on its main window,
//                 beside those of a bare window program;
//   send          from pressing send in the main window to the line being in the practice
//                 room, against the two cross-process messages that put a line there
//                 (the text set into the room's input box, then Enter), sent directly.
//
// Prints one figure a line, "name<TAB>value", for scripts/performance-report.sh.
// Exit status 0 when every measurement could be made.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/form_layouts.h"
#include "chatlink/chat_room.h"
#include "lumivex_program.h"
#include "platform/window_messages.h"
#include "support/practice_client_harness.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test_support::LumivexProgram;
using test_support::PracticeClient;

constexpr int kStarts = 7;
constexpr int kSendWarmUps = 3;
constexpr int kSends = 30;
constexpr char kLine[] = "Good evening, room! Here is one faded line.";

double Milliseconds(Clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Print(const char* name, double value) {
    std::printf("%s\t%.6g\n", name, value);
}

// Median, smallest and largest of a series, as three figures.
void PrintSeries(const std::string& name, const std::vector<double>& values) {
    Print((name + "_median").c_str(), Median(values));
    Print((name + "_min").c_str(), *std::min_element(values.begin(), values.end()));
    Print((name + "_max").c_str(), *std::max_element(values.begin(), values.end()));
}

int Fail(const char* what) {
    std::fprintf(stderr, "lumivex-bench: %s\n", what);
    return 1;
}

// A program started here and ended by force when done with.
class StartedProgram {
  public:
    explicit StartedProgram(const std::string& path) {
        std::string command_line = "\"" + path + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (!::CreateProcessA(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, nullptr, &startup, &info_)) {
            info_ = {};
        }
    }
    ~StartedProgram() {
        if (info_.hProcess == nullptr)
            return;
        ::TerminateProcess(info_.hProcess, 0);
        ::WaitForSingleObject(info_.hProcess, 5000);
        ::CloseHandle(info_.hThread);
        ::CloseHandle(info_.hProcess);
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool started() const { return info_.hProcess != nullptr; }
    DWORD process_id() const { return info_.dwProcessId; }

    // Looks every millisecond for a visible top-level window of the class owned by this
    // program; false at the bound.
    bool WaitForVisibleWindow(const char* class_name, std::chrono::milliseconds bound) const {
        const auto end = Clock::now() + bound;
        while (Clock::now() < end) {
            const HWND window = ::FindWindowA(class_name, nullptr);
            DWORD owner = 0;
            if (window != nullptr)
                ::GetWindowThreadProcessId(window, &owner);
            if (owner == info_.dwProcessId && ::IsWindowVisible(window))
                return true;
            ::Sleep(1);
        }
        return false;
    }

  private:
    PROCESS_INFORMATION info_{};
};

std::string UnderWine(std::string path) {
    return !path.empty() && path.front() == '/' ? "Z:" + path : path;
}

// One start: from CreateProcess to a visible splash of that process.
std::optional<double> StartToSplash() {
    const auto start = Clock::now();
    const StartedProgram program(UnderWine(LUMIVEX_EXE));
    if (!program.started() ||
        !program.WaitForVisibleWindow("LumivexSplash", LumivexProgram::kStartBound)) {
        return std::nullopt;
    }
    return Milliseconds(Clock::now() - start);
}

int MeasureStartUp() {
    std::vector<double> starts;
    for (int i = 0; i < kStarts; ++i) {
        const auto started = StartToSplash();
        if (!started)
            return Fail("lumivex.exe did not show its splash");
        starts.push_back(*started);
    }
    PrintSeries("startup_to_splash_ms", starts);
    return 0;
}

// Clicks the splash away and waits for the main window; nullptr when it does not come.
HWND MainWindowOf(const LumivexProgram& program) {
    test_support::PostClick(program.Splash());
    return program.WaitForMainWindow(10s);
}

double ProcessCpuSeconds(HANDLE process) {
    FILETIME created, ended, kernel, user;
    ::GetProcessTimes(process, &created, &ended, &kernel, &user);
    const auto seconds = [](FILETIME t) {
        return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) /
               1e7;
    };
    return seconds(kernel) + seconds(user);
}

struct IdleFigures {
    double cpu_percent;        // over kIdleSpan
    double cpu_seconds_total;  // since the program started: shows the times are read at all
    double working_set_bytes;
    double peak_working_set_bytes;
};

constexpr auto kIdleSpan = 2s;

// The program has just reached the state to measure: it settles for a second, then its
// CPU time is read over kIdleSpan, then its memory counters.
std::optional<IdleFigures> IdleFiguresOf(DWORD process_id) {
    ::Sleep(1000);
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process_id);
    if (process == nullptr)
        return std::nullopt;
    const double cpu_before = ProcessCpuSeconds(process);
    const auto start = Clock::now();
    ::Sleep(static_cast<DWORD>(std::chrono::milliseconds(kIdleSpan).count()));
    const double cpu_after = ProcessCpuSeconds(process);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    const bool counted = ::GetProcessMemoryInfo(process, &memory, sizeof memory);
    ::CloseHandle(process);
    if (!counted)
        return std::nullopt;
    return IdleFigures{100.0 * (cpu_after - cpu_before) / wall, cpu_after,
                       static_cast<double>(memory.WorkingSetSize),
                       static_cast<double>(memory.PeakWorkingSetSize)};
}

void PrintIdle(const std::string& prefix, const IdleFigures& figures) {
    Print((prefix + "_cpu_percent").c_str(), figures.cpu_percent);
    Print((prefix + "_cpu_seconds_total").c_str(), figures.cpu_seconds_total);
    Print((prefix + "_working_set_bytes").c_str(), figures.working_set_bytes);
    Print((prefix + "_peak_working_set_bytes").c_str(), figures.peak_working_set_bytes);
}

// lumivex.exe resting on its main window (no client running), and beside it the bare
// window program, which shows what any window program costs here.
int MeasureIdle() {
    std::optional<IdleFigures> lumivex;
    if (const auto program = LumivexProgram::Start(); program && MainWindowOf(*program)) {
        lumivex = IdleFiguresOf(program->process_id());
    }
    if (!lumivex)
        return Fail("lumivex.exe could not be measured idle");
    PrintIdle("idle", *lumivex);

    const StartedProgram bare(UnderWine(BARE_WINDOW_EXE));
    if (!bare.started() || !bare.WaitForVisibleWindow("LumivexBenchBareWindow", 20s)) {
        return Fail("bare-window.exe did not show its window");
    }
    const auto bare_figures = IdleFiguresOf(bare.process_id());
    if (!bare_figures)
        return Fail("bare-window.exe could not be measured");
    PrintIdle("bare_window", *bare_figures);
    return 0;
}

// A message sent to another process, timed.
double TimedSend(HWND window, UINT message) {
    DWORD_PTR answer = 0;
    const auto start = Clock::now();
    ::SendMessageTimeoutA(window, message, 0, 0, SMTO_NORMAL, 10000, &answer);
    return Milliseconds(Clock::now() - start);
}

// What SendChatLine sends to the room's input box, sent from here.
double TimedTwoMessages(WindowHandle input, const std::string& markup) {
    const auto start = Clock::now();
    SendSetText(input, markup);
    SendToWindow(input, Message::kChar, '\r', 0);
    return Milliseconds(Clock::now() - start);
}

int MeasureSend() {
    const auto client = PracticeClient::Start({"--empty"});
    if (!client || !client->SignOn("Bench Tester") ||
        !client->OpenRoom("Town Square", {"Bench Tester", "Bob", "Carol"})) {
        return Fail("practice client not ready");
    }
    const auto program = LumivexProgram::Start();
    const HWND form = program ? MainWindowOf(*program) : nullptr;
    if (form == nullptr)
        return Fail("no main window");
    const HWND button = ::GetDlgItem(form, Form1ControlId(kDefaultButtonName));
    const HWND text_box = ::GetDlgItem(form, Form1ControlId(kTextBoxName));
    const WindowHandle input = ChatInputBox(LocateChatRoom());
    if (button == nullptr || text_box == nullptr || input == nullptr) {
        return Fail("controls not found");
    }

    const auto press = [&] {
        test_support::WriteText(text_box, kLine);
        return TimedSend(button, BM_CLICK);
    };
    for (int i = 0; i < kSendWarmUps; ++i)
        press();
    const auto chats = client->Records("chat");
    if (chats.empty())
        return Fail("no line reached the room");
    const std::string markup = chats.back().Field("text");  // exactly what a press sends

    std::vector<double> presses, pairs, hops;
    for (int i = 0; i < kSends; ++i) {
        presses.push_back(press());
        pairs.push_back(TimedTwoMessages(input, markup));
        hops.push_back(TimedSend(form, WM_NULL));
    }
    const auto after = client->Records("chat");
    const auto arrived = static_cast<double>(after.size() - chats.size());
    PrintSeries("press_to_line_ms", presses);
    PrintSeries("two_messages_ms", pairs);
    PrintSeries("press_delivery_ms", hops);
    Print("line_bytes", static_cast<double>(markup.size()));
    Print("lines_expected", 2.0 * kSends);
    Print("lines_arrived", arrived);
    return arrived == 2.0 * kSends ? 0 : Fail("lines went missing");
}

}  // namespace
}  // namespace lumivex

int main() {
    int status = lumivex::MeasureStartUp();
    status |= lumivex::MeasureIdle();
    status |= lumivex::MeasureSend();
    std::fflush(stdout);
    return status;
}
