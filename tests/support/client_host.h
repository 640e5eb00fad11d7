#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumivex::test_support {

// Where a practice client runs: a process of its own (as the real client would), or a
// thread of the test process (for what the window system does not show across
// processes, such as another process's menus).
class ClientHost {
  public:
    virtual ~ClientHost() = default;
    // True once the named ready event is set; false when the client ended before it or
    // the bound passed.
    virtual bool WaitReady(const std::string& ready_event, std::chrono::milliseconds bound) = 0;
    // The exit code once the client has ended; std::nullopt when it is still running at
    // the bound.
    virtual std::optional<int> WaitEnd(std::chrono::milliseconds bound) = 0;
    // Ends a client that did not close (a process is terminated; a thread is left to end).
    virtual void Abandon() = 0;
    virtual std::uint32_t process_id() const = 0;
};

// This build tree's practice-client.exe, as a Windows path.
std::string BuiltPracticeClientPath();

// Starts practice-client.exe (this build tree's, or the one at `program`, a Windows path)
// with these arguments; nullptr (and *error) when it cannot.
std::unique_ptr<ClientHost> StartClientProcess(const std::vector<std::string>& arguments,
                                               std::string* error);
std::unique_ptr<ClientHost> StartClientProcess(const std::string& program,
                                               const std::vector<std::string>& arguments,
                                               std::string* error);
// Runs the practice client's window code on a new thread of this process.
std::unique_ptr<ClientHost> StartClientThread(const std::vector<std::string>& arguments,
                                              std::string* error);

}  // namespace lumivex::test_support
