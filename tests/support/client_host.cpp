/*
 * Runs the practice client for tests either as a separate process or on a thread of the test
 * process, both behind ClientHost. Readiness is a named event the client sets, and waits for it
 * also wake when the client ends, so a failed start is not waited out in full. ProcessHost owns
 * the process handle and reads the exit code from the system. ThreadHost runs RunPracticeClient on
 * a thread that shares a State with the host, holding the end event and the exit code.
 */
#include "client_host.h"

#include <windows.h>

#include <atomic>
#include <thread>

#include "command_line.h"
#include "process_start.h"
#include "platform/unique_handle.h"
#include "practice-client/options.h"
#include "practice-client/practice_client.h"

namespace lumivex::test_support {
namespace {

// A negative bound becomes zero, turning the wait into a single check.
DWORD Milliseconds(std::chrono::milliseconds bound) {
    return static_cast<DWORD>(bound.count() < 0 ? 0 : bound.count());
}

// Waits for the ready event or for `ended`, whichever comes first.
bool WaitReadyOrEnd(const std::string& ready_event, HANDLE ended, std::chrono::milliseconds bound) {
    // Opens the event if the client already made it, or creates it so that a later set by the
    // client is still seen; manual reset keeps it set for repeated waits.
    KernelHandle ready(::CreateEventA(nullptr, TRUE, FALSE, ready_event.c_str()));
    if (!ready)
        return false;
    HANDLE handles[] = {ready.get(), ended};
    // True only when the ready event at index 0 is signalled; an end first, a timeout or a failed
    // wait gives false.
    return ::WaitForMultipleObjects(2, handles, FALSE, Milliseconds(bound)) == WAIT_OBJECT_0;
}

class ProcessHost : public ClientHost {
  public:
    ProcessHost(ProcessHandle process, std::uint32_t id) : process_(std::move(process)), id_(id) {}

    bool WaitReady(const std::string& ready_event, std::chrono::milliseconds bound) override {
        return WaitReadyOrEnd(ready_event, process_.get(), bound);
    }
    std::optional<int> WaitEnd(std::chrono::milliseconds bound) override {
        // On a timeout or failed wait the process is left running and nullopt is returned.
        if (::WaitForSingleObject(process_.get(), Milliseconds(bound)) != WAIT_OBJECT_0) {
            return std::nullopt;
        }
        DWORD code = 0;
        ::GetExitCodeProcess(process_.get(), &code);
        return static_cast<int>(code);
    }
    // Ends the process with code 99 and waits up to 5 s for it to be gone.
    void Abandon() override {
        ::TerminateProcess(process_.get(), 99);
        ::WaitForSingleObject(process_.get(), 5000);
    }
    std::uint32_t process_id() const override { return id_; }

  private:
    ProcessHandle process_;
    std::uint32_t id_;
};

class ThreadHost : public ClientHost {
  public:
    explicit ThreadHost(practice::Options options) : state_(std::make_shared<State>()) {
        // The thread keeps its own share of the state: a client that never ends can be
        // left behind without touching a destroyed host.
        thread_ = std::thread([state = state_, options = std::move(options)] {
            state->exit_code = practice::RunPracticeClient(options);
            ::SetEvent(state->ended.get());
        });
    }
    // A finished thread is joined; a running one is detached so destruction never blocks on a hung
    // client, which keeps State alive through its own shared_ptr.
    ~ThreadHost() override {
        if (!thread_.joinable())
            return;
        if (::WaitForSingleObject(state_->ended.get(), 0) == WAIT_OBJECT_0) {
            thread_.join();
        } else {
            thread_.detach();
        }
    }

    bool WaitReady(const std::string& ready_event, std::chrono::milliseconds bound) override {
        return WaitReadyOrEnd(ready_event, state_->ended.get(), bound);
    }
    std::optional<int> WaitEnd(std::chrono::milliseconds bound) override {
        if (::WaitForSingleObject(state_->ended.get(), Milliseconds(bound)) != WAIT_OBJECT_0) {
            return std::nullopt;
        }
        // The first WaitEnd joins the thread; later calls skip the join because it is no longer
        // joinable.
        if (thread_.joinable())
            thread_.join();
        return state_->exit_code.load();
    }
    // The thread is left running; the destructor detaches it if it has not ended.
    void Abandon() override {}
    // A thread-hosted client shares the test's process id.
    std::uint32_t process_id() const override { return ::GetCurrentProcessId(); }

  private:
    struct State {
        KernelHandle ended{::CreateEventA(nullptr, TRUE, FALSE, nullptr)};
        // Stays -1 until the thread stores RunPracticeClient's result, which happens before ended
        // is set, so a reader after ended sees the real code.
        std::atomic<int> exit_code{-1};
    };
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace

// The executable's path as CMake gives it; a Unix path is reached through Wine's Z: drive.
std::string BuiltPracticeClientPath() {
    // A path such as /build/client.exe becomes Z:/build/client.exe.
    std::string path = LUMIVEX_PRACTICE_CLIENT_EXE;
    if (!path.empty() && path.front() == '/')
        path = "Z:" + path;
    return path;
}

std::unique_ptr<ClientHost> StartClientProcess(const std::vector<std::string>& arguments,
                                               std::string* error) {
    return StartClientProcess(BuiltPracticeClientPath(), arguments, error);
}

std::unique_ptr<ClientHost> StartClientProcess(const std::string& program,
                                               const std::vector<std::string>& arguments,
                                               std::string* error) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // StartProcess writes any failure into error, and nullptr is returned with it.
    if (!StartProcess(program, BuildCommandLine(program, arguments), startup, false, 0, &process,
                      error)) {
        return nullptr;
    }
    ::CloseHandle(process.hThread);
    // The thread handle was closed just above, so only the process handle is kept.
    return std::make_unique<ProcessHost>(ProcessHandle(process.hProcess), process.dwProcessId);
}

std::unique_ptr<ClientHost> StartClientThread(const std::vector<std::string>& arguments,
                                              std::string* error) {
    // The arguments are parsed here, so a bad list fails at once with the parser's error instead
    // of on the client thread.
    auto parsed = practice::ParseOptions(arguments);
    if (!parsed.options) {
        *error = parsed.error;
        return nullptr;
    }
    return std::make_unique<ThreadHost>(std::move(*parsed.options));
}

}  // namespace lumivex::test_support
