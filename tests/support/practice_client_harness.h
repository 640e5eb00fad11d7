#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_handle.h"
#include "support/client_host.h"
#include "support/transcript_record.h"

namespace lumivex::test_support {

enum class Hosting { kOwnProcess, kThreadInThisProcess };

// One child of a document window that a test asks for.
struct ChildWindow {
    std::string class_name;
    std::string text;
};

// A running practice client for one test program: started with scenario arguments,
// driven through its control channel, read through its transcript, closed at the end.
// The helpers report a refused command as a test failure (ADD_FAILURE) and return 0 /
// false; Command gives the raw result for tests of refusals.
class PracticeClient {
  public:
    static constexpr std::chrono::milliseconds kStartBound{20000};
    static constexpr std::chrono::milliseconds kCommandBound{5000};
    static constexpr std::chrono::milliseconds kCloseBound{10000};

    // Starts a client with these arguments (by default --empty: signed off, no windows)
    // and waits until its windows are ready. nullptr (and a test failure) when it does not
    // come up.
    static std::unique_ptr<PracticeClient> Start(std::vector<std::string> arguments = {"--empty"},
                                                 Hosting hosting = Hosting::kOwnProcess);
    // The same with the practice-client.exe at `program` (a Windows path), in its own
    // process: a copy outside this build tree, such as the one in the Windows zip.
    static std::unique_ptr<PracticeClient> StartProgram(
        const std::string& program, std::vector<std::string> arguments = {"--empty"});
    ~PracticeClient();
    PracticeClient(const PracticeClient&) = delete;
    PracticeClient& operator=(const PracticeClient&) = delete;

    // Closes the main window and waits for the end; the exit code (0: clean), or
    // std::nullopt when it had to be ended by force. Also done by the destructor.
    std::optional<int> Close();

    // --- control channel: fields are 8-bit texts; std::nullopt when the command could not
    // be delivered (the client is hung or gone), otherwise its result (0: refused).
    std::optional<std::intptr_t> Command(const std::vector<std::string>& fields);

    bool Reset();
    bool OpenSample(const std::string& screen_name = "Practice Pal");
    WindowHandle SignOn(const std::string& screen_name);
    bool SignOff();
    WindowHandle OpenRoom(const std::string& caption, const std::vector<std::string>& members = {});
    bool SetPeople(const std::string& room_caption, const std::vector<std::string>& members);
    // Shows another member's line in the room's conversation (no transcript record).
    bool Say(const std::string& room_caption, const std::string& sender, const std::string& markup);
    WindowHandle OpenWindow(const std::string& caption, const std::vector<ChildWindow>& children);
    bool CloseWindow(const std::string& caption);
    WindowHandle MainWindow() const { return main_window_; }

    // Faults: `action` is "member-window".
    bool Hang(std::chrono::milliseconds duration);
    bool NeverOpen(const std::string& action);
    bool DelayOpen(const std::string& action, std::chrono::milliseconds delay);
    bool KeepInputAfterEnter(bool keep = true);
    // Every `every`-th press of the kind ("enter", "send-icon", "check-box") is taken and
    // handled for `busy` before the client acts, answering nothing meanwhile.
    bool SlowPress(const std::string& kind, std::chrono::milliseconds busy, unsigned every = 1);
    bool ClearFaults();

    // A round trip that settles the client before a test counts what it recorded: a
    // message posted to the client's control window, then commands until the client says
    // it has handled that message. The client's one thread takes its posted messages in
    // order, so every press posted to it before has been handled; a message sent before
    // and still in its hands (a send that gave up at its bound) is finished first, as the
    // thread handles one message at a time. A second press queued behind the first thus
    // shows in the transcript. What the client does later on its own (a delayed act on a
    // timer) is not covered: wait for its record. False (and a test failure) when the
    // client does not get there within `bound`.
    bool Settle(std::chrono::milliseconds bound = std::chrono::milliseconds(15000));

    // --- transcript: the records written since the last Reset (all when none).
    std::vector<TranscriptRecord> Transcript() const;
    std::vector<TranscriptRecord> Records(std::string_view event) const;
    // How each press, key, close or command the client handled since the last Reset
    // arrived, in order: "EVENT ARRIVAL" for every record of these events ("menu_key KEY
    // ARRIVAL" for a menu's keys; a record without an arrival gives "EVENT"). E.g.
    // {"toolbar_icon posted", "menu_key Down posted", "mail_icon sent"}.
    std::vector<std::string> Arrivals(const std::vector<std::string>& events) const;
    // Waits (sleeping in the message queue between looks) for a record since the last
    // Reset that matches; std::nullopt at the bound.
    std::optional<TranscriptRecord> WaitForRecord(
        const std::function<bool(const TranscriptRecord&)>& matches,
        std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) const;
    const std::string& transcript_path() const { return transcript_path_; }

    std::uint32_t process_id() const { return host_->process_id(); }
    Hosting hosting() const { return hosting_; }

  private:
    PracticeClient(Hosting hosting, std::string instance, std::string transcript_path);
    static std::unique_ptr<PracticeClient> Launch(std::vector<std::string> arguments,
                                                  Hosting hosting, const std::string& program);
    std::intptr_t Expect(const std::vector<std::string>& fields);
    std::vector<TranscriptRecord> AllRecords() const;

    Hosting hosting_;
    std::string instance_;
    std::string transcript_path_;
    std::unique_ptr<ClientHost> host_;
    WindowHandle control_window_ = nullptr;
    WindowHandle main_window_ = nullptr;
    bool closed_ = false;
    std::uintptr_t settle_mark_ = 0;
};

}  // namespace lumivex::test_support
