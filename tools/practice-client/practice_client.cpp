/*
 * Runs one practice client from its options. It opens the transcript, builds the desktop and
 * control-channel windows, opens the sample desktop unless an empty one was asked for, and runs
 * the scenario. It then writes the ready record, signals the ready event and pumps messages until
 * WM_QUIT. Each failing stage returns its own exit code, and window and scenario failures first
 * write a record naming what failed. Commands arriving on the control channel go through the same
 * RunCommand as the scenario, against the same desktop and channel.
 */
#include "practice_client.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "command_runner.h"
#include "control_channel.h"
#include "delayed_calls.h"
#include "desktop.h"
#include "faults.h"
#include "message_arrival.h"
#include "platform/unique_handle.h"
#include "transcript.h"

namespace lumivex::practice {
namespace {

// Reads the whole file as bytes, with no newline translation. It returns nullopt only when the
// file cannot be opened, and an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The scenario: the files' commands, then the --do commands. False at the first refusal.
bool RunScenario(const Options& options, Desktop& desktop, ControlChannel& control,
                 Transcript& transcript) {
    // All commands are collected before any of them runs, so an unreadable file stops the scenario
    // before a single command has taken effect. Files come first in the given order, then the --do
    // lines.
    std::vector<CommandFields> commands;
    for (const std::string& path : options.scenario_files) {
        const auto text = ReadFile(path);
        if (!text) {
            transcript.Write("scenario_failed", {{"file", path}});
            return false;
        }
        for (auto& command : SplitScenario(*text))
            commands.push_back(std::move(command));
    }
    for (const std::string& line : options.commands)
        commands.push_back(SplitCommand(line, '\t'));
    for (const CommandFields& command : commands) {
        // A nonzero result means the command was accepted. Zero is a refusal and ends the
        // scenario.
        if (RunCommand(desktop, control, command) != 0)
            continue;
        // Rebuilds the refused command with tabs between fields for the record: {"open", "x"}
        // becomes "open\tx".
        std::string joined;
        for (const std::string& field : command)
            joined += (joined.empty() ? "" : "\t") + field;
        transcript.Write("scenario_failed", {{"command", joined}});
        return false;
    }
    return true;
}

int RunMessageLoop(HWND mdi_client) {
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        // MDI system keys go to the MDI client first, and a key it translates is not dispatched
        // again.
        if (mdi_client != nullptr && ::TranslateMDISysAccel(mdi_client, &message))
            continue;
        DispatchPosted(message);
    }
    // GetMessage returns 0 on WM_QUIT, whose wParam becomes the exit code. A -1 error result also
    // ends the loop.
    return static_cast<int>(message.wParam);
}

}  // namespace

int RunPracticeClient(const Options& options) {
    // Laid out for the screen's real density (layout.h), not one the system scales.
    ::SetProcessDPIAware();
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    Transcript transcript;
    // Only a non-empty path opens a file. With no path, the run goes on without opening one.
    if (!options.transcript_path.empty() && !transcript.Open(options.transcript_path)) {
        return kNoTranscript;
    }
    // Every key a pop-up menu gets is written down with how it came.
    const ArrivalWatch arrivals([&transcript](WPARAM key, const char* arrival) {
        transcript.Write("menu_key",
                         {{"key", MenuKeyName(key)}, {"arrived", std::string(arrival)}});
    });
    Faults faults;
    DelayedCalls delayed;
    Desktop desktop(instance, transcript, faults, delayed);
    // The callback refers to control itself, so channel commands run against this desktop and this
    // channel.
    ControlChannel control(
        [&](const CommandFields& command) { return RunCommand(desktop, control, command); },
        delayed);
    // Desktop::Create is given this variable's address and can replace the text with the step it
    // failed on. Left unchanged, it names the control window.
    const char* failed_step = "control window";
    if (!desktop.Create(&failed_step) || !control.Create(instance, options.instance)) {
        const DWORD error = ::GetLastError();  // before anything else can change it
        transcript.Write("start_failed",
                         {{"step", std::string(failed_step)}, {"error", std::int64_t{error}}});
        return kNoWindows;
    }

    if (!options.empty)
        desktop.OpenSample(options.screen_name);
    if (!RunScenario(options, desktop, control, transcript))
        return kScenarioFailed;

    transcript.Write("ready", {{"process", std::int64_t{::GetCurrentProcessId()}}});
    // The event is manual-reset and created unsignalled, then set only after the scenario has
    // succeeded and "ready" is written. A waiter that opens it by name therefore sees a finished
    // setup.
    KernelHandle ready;
    if (!options.ready_event.empty()) {
        ready.reset(::CreateEventA(nullptr, TRUE, FALSE, options.ready_event.c_str()));
        ::SetEvent(ready.get());
    }
    return RunMessageLoop(desktop.mdi_client());
}

}  // namespace lumivex::practice
