/*
 * Starts a practice client through a ClientHost (its own process or a thread here), giving it a
 * fresh instance name, ready event and temporary transcript file as extra arguments, then waits
 * for the ready event and finds its control and main windows. Commands go to the control window as
 * one WM_COPYDATA message each, with NUL-separated fields, sent synchronously with a time bound;
 * the window's answer is the command's result. The transcript is re-read from the shared file on
 * every look, parsed, and cut back to what follows the last reset record. Close posts WM_CLOSE to
 * the main window and waits; the destructor closes when nothing has yet, then deletes the
 * transcript file.
 */
#include "support/practice_client_harness.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>

#include "platform/message_pump.h"
#include "platform/unique_handle.h"

namespace lumivex::test_support {
namespace {

// Must match the practice client's control channel.
constexpr char kControlClass[] = "LumivexPracticeControl";
// Goes into dwData of every command's COPYDATASTRUCT; the client's value must be the same.
constexpr ULONG_PTR kCommandTag = 0x4C505243;
constexpr UINT kSettleMessage = WM_APP + 2;  // the practice client's ControlChannel::kSettleMessage

// A name no other client of this machine uses.
std::string UniqueName(std::string_view kind) {
    // The process id keeps test processes apart, and the counter keeps two names of one process
    // apart even within one tick.
    static std::atomic<int> counter{0};
    return "lumivex-practice-" + std::string(kind) + "-" + std::to_string(::GetCurrentProcessId()) +
           "-" + std::to_string(++counter) + "-" + std::to_string(::GetTickCount());
}

// GetTempPathA's result ends in a backslash, and its returned length leaves out the terminator;
// when the call fails it returns 0 and the bare name is used.
std::string TempFilePath(const std::string& name) {
    char directory[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathA(sizeof directory, directory);
    return std::string(directory, length) + name;
}

std::string ReadSharedFile(const std::string& path) {
    KernelHandle file;
    // The sharing flags let the client keep writing the file while it is read here. A missing file
    // gives empty text, and so no records.
    HANDLE opened = ::CreateFileA(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return {};
    file.reset(opened);
    std::string text;
    char buffer[65536];
    DWORD read = 0;
    // Stops at end of file (a read of 0 bytes) or at a failed read, keeping what was read so far.
    while (::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
        text.append(buffer, read);
    }
    return text;
}

// Joins the fields for failure messages, e.g. {"say", "Lobby", "Ann"} gives "say | Lobby | Ann".
std::string Describe(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields)
        text += (text.empty() ? "" : " | ") + field;
    return text;
}

// Commands that create a window answer with its handle as their integer result.
WindowHandle AsWindow(std::intptr_t value) {
    return reinterpret_cast<WindowHandle>(value);
}

}  // namespace

PracticeClient::PracticeClient(Hosting hosting, std::string instance, std::string transcript_path)
    : hosting_(hosting),
      instance_(std::move(instance)),
      transcript_path_(std::move(transcript_path)) {}

std::unique_ptr<PracticeClient> PracticeClient::Start(std::vector<std::string> arguments,
                                                      Hosting hosting) {
    return Launch(std::move(arguments), hosting, BuiltPracticeClientPath());
}

std::unique_ptr<PracticeClient> PracticeClient::StartProgram(const std::string& program,
                                                             std::vector<std::string> arguments) {
    return Launch(std::move(arguments), Hosting::kOwnProcess, program);
}

std::unique_ptr<PracticeClient> PracticeClient::Launch(std::vector<std::string> arguments,
                                                       Hosting hosting,
                                                       const std::string& program) {
    const std::string instance = UniqueName("instance");
    const std::string ready_event = UniqueName("ready");
    std::unique_ptr<PracticeClient> client(
        new PracticeClient(hosting, instance, TempFilePath(UniqueName("transcript") + ".jsonl")));
    // Appended after the caller's arguments.
    arguments.insert(arguments.end(), {"--instance", instance, "--ready-event", ready_event,
                                       "--transcript", client->transcript_path_});
    // The event exists before the client starts, so its signal cannot be missed.
    KernelHandle ready(::CreateEventA(nullptr, TRUE, FALSE, ready_event.c_str()));
    std::string error;
    client->host_ = hosting == Hosting::kOwnProcess
                        ? StartClientProcess(program, arguments, &error)
                        : StartClientThread(arguments, &error);
    if (!client->host_) {
        ADD_FAILURE() << "practice client not started: " << error;
        return nullptr;
    }
    // The zero bound only asks whether the client has already ended. closed_ is set so that the
    // destructor does not post WM_CLOSE to a main window that was never found; a client still
    // running is abandoned instead.
    if (!client->host_->WaitReady(ready_event, kStartBound)) {
        const auto code = client->host_->WaitEnd(std::chrono::milliseconds(0));
        std::string said;  // what the client wrote down before it ended
        for (const TranscriptRecord& record : client->AllRecords())
            said += "\n  " + record.line;
        ADD_FAILURE() << "practice client not ready"
                      << (code ? " (it ended with code " + std::to_string(*code) + ")" : "")
                      << said;
        client->closed_ = true;
        if (!code)
            client->host_->Abandon();
        return nullptr;
    }
    // The window is found by its class and by the instance name as its title, so clients of other
    // tests running at the same time are not picked up.
    client->control_window_ = ::FindWindowA(kControlClass, instance.c_str());
    client->main_window_ = AsWindow(client->Command({"main-window"}).value_or(0));
    // A client returned as nullptr here is destroyed with closed_ still false, so its destructor
    // still tries to close it.
    if (client->control_window_ == nullptr || client->main_window_ == nullptr) {
        ADD_FAILURE() << "practice client's windows not found";
        return nullptr;
    }
    return client;
}

// A failed or forced close is reported as a test failure, not thrown; the transcript file is
// deleted in every case.
PracticeClient::~PracticeClient() {
    if (!closed_) {
        const auto code = Close();
        EXPECT_EQ(code, std::optional<int>(0)) << "the practice client did not close cleanly";
    }
    ::DeleteFileA(transcript_path_.c_str());
}

// A second Close returns std::nullopt without posting anything.
std::optional<int> PracticeClient::Close() {
    if (closed_)
        return std::nullopt;
    closed_ = true;
    ::PostMessageA(main_window_, WM_CLOSE, 0, 0);
    auto code = host_->WaitEnd(kCloseBound);
    if (!code)
        host_->Abandon();
    return code;
}

std::optional<std::intptr_t> PracticeClient::Command(const std::vector<std::string>& fields) {
    // Fields are separated by one NUL each, with none at the end: {"sign-on", "Ann"} gives the 11
    // bytes "sign-on", NUL, "Ann". No fields give zero bytes.
    std::string data;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            data += '\0';
        data += fields[i];
    }
    COPYDATASTRUCT copy{kCommandTag, static_cast<DWORD>(data.size()), data.data()};
    DWORD_PTR result = 0;
    // Blocks until the control window's procedure returns, or for at most kCommandBound (5000 ms);
    // a zero return (timed out, or the window is gone) means the command was not delivered.
    if (!::SendMessageTimeoutA(control_window_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy),
                               SMTO_NORMAL, static_cast<UINT>(kCommandBound.count()), &result)) {
        return std::nullopt;
    }
    return static_cast<std::intptr_t>(result);
}

// An undelivered command and a refused one both give a test failure and 0, so the helpers below
// cannot tell them apart; Command can.
std::intptr_t PracticeClient::Expect(const std::vector<std::string>& fields) {
    const auto result = Command(fields);
    if (!result) {
        ADD_FAILURE() << "practice client did not answer: " << Describe(fields);
        return 0;
    }
    if (*result == 0)
        ADD_FAILURE() << "practice client refused: " << Describe(fields);
    return *result;
}

bool PracticeClient::Reset() {
    return Expect({"reset"}) != 0;
}

bool PracticeClient::OpenSample(const std::string& screen_name) {
    return Expect({"sample", screen_name}) != 0;
}

WindowHandle PracticeClient::SignOn(const std::string& screen_name) {
    return AsWindow(Expect({"sign-on", screen_name}));
}

bool PracticeClient::SignOff() {
    return Expect({"sign-off"}) != 0;
}

// Members follow the caption as further fields, so the field count depends on the list; an empty
// list sends the caption alone.
WindowHandle PracticeClient::OpenRoom(const std::string& caption,
                                      const std::vector<std::string>& members) {
    std::vector<std::string> fields{"open-room", caption};
    fields.insert(fields.end(), members.begin(), members.end());
    return AsWindow(Expect(fields));
}

bool PracticeClient::SetPeople(const std::string& room_caption,
                               const std::vector<std::string>& members) {
    std::vector<std::string> fields{"set-people", room_caption};
    fields.insert(fields.end(), members.begin(), members.end());
    return Expect(fields) != 0;
}

bool PracticeClient::Say(const std::string& room_caption, const std::string& sender,
                         const std::string& markup) {
    return Expect({"say", room_caption, sender, markup}) != 0;
}

WindowHandle PracticeClient::OpenWindow(const std::string& caption,
                                        const std::vector<ChildWindow>& children) {
    std::vector<std::string> fields{"open-window", caption};
    // Each child adds two fields, its class name and then its text.
    for (const ChildWindow& child : children) {
        fields.push_back(child.class_name);
        fields.push_back(child.text);
    }
    return AsWindow(Expect(fields));
}

bool PracticeClient::CloseWindow(const std::string& caption) {
    return Expect({"close-window", caption}) != 0;
}

bool PracticeClient::Hang(std::chrono::milliseconds duration) {
    // Durations travel as decimal millisecond counts.
    return Expect({"hang", std::to_string(duration.count())}) != 0;
}

bool PracticeClient::NeverOpen(const std::string& action) {
    return Expect({"never-open", action}) != 0;
}

bool PracticeClient::DelayOpen(const std::string& action, std::chrono::milliseconds delay) {
    return Expect({"delay-open", action, std::to_string(delay.count())}) != 0;
}

bool PracticeClient::KeepInputAfterEnter(bool keep) {
    return Expect({"keep-input", keep ? "1" : "0"}) != 0;
}

bool PracticeClient::SlowPress(const std::string& kind, std::chrono::milliseconds busy,
                               unsigned every) {
    return Expect({"slow-press", kind, std::to_string(busy.count()), std::to_string(every)}) != 0;
}

bool PracticeClient::Settle(std::chrono::milliseconds bound) {
    // Pre-increment makes the first mark 1, and each call's mark differs from every earlier one,
    // so a later answer for an earlier Settle cannot be taken for this one.
    const std::uintptr_t mark = ++settle_mark_;
    if (!::PostMessageA(static_cast<HWND>(control_window_), kSettleMessage, mark, 0)) {
        ADD_FAILURE() << "the settling message could not be posted to the practice client";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (true) {
        // An undelivered command (the client is busy) is not a failure here; polling goes on until
        // the deadline.
        const auto handled = Command({"settled-mark"});
        if (handled && static_cast<std::uintptr_t>(*handled) == mark)
            return true;
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "the practice client did not settle within " << bound.count()
                          << " ms";
            return false;
        }
        RestInMessageQueue(0.005);
    }
}

bool PracticeClient::ClearFaults() {
    return Expect({"clear-faults"}) != 0;
}

std::vector<TranscriptRecord> PracticeClient::AllRecords() const {
    std::vector<std::string> bad_lines;
    // Each unreadable line is reported on its own, and the readable records are still returned.
    auto records = ParseTranscript(ReadSharedFile(transcript_path_), &bad_lines);
    for (const std::string& line : bad_lines)
        ADD_FAILURE() << "unreadable transcript line: " << line;
    return records;
}

std::vector<TranscriptRecord> PracticeClient::Transcript() const {
    auto records = AllRecords();
    // Scans from the end for the last reset record and drops it together with everything before
    // it: events [a, reset, b, reset, c] give [c]; with no reset, all records stay.
    for (std::size_t i = records.size(); i > 0; --i) {
        if (records[i - 1].event == "reset") {
            records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    return records;
}

std::vector<TranscriptRecord> PracticeClient::Records(std::string_view event) const {
    std::vector<TranscriptRecord> matching;
    // Moving out is possible because the transcript is a fresh vector owned by this loop.
    for (auto& record : Transcript()) {
        if (record.event == event)
            matching.push_back(std::move(record));
    }
    return matching;
}

std::vector<std::string> PracticeClient::Arrivals(const std::vector<std::string>& events) const {
    std::vector<std::string> arrivals;
    for (const TranscriptRecord& record : Transcript()) {
        if (std::find(events.begin(), events.end(), record.event) == events.end())
            continue;
        std::string arrival = record.event;
        // The key comes before the arrival: a menu_key record with key Down, arrived posted, gives
        // "menu_key Down posted".
        for (const char* field : {"key", "arrived"}) {
            if (record.Has(field))
                arrival.append(" ").append(record.Field(field));
        }
        arrivals.push_back(std::move(arrival));
    }
    return arrivals;
}

std::optional<TranscriptRecord> PracticeClient::WaitForRecord(
    const std::function<bool(const TranscriptRecord&)>& matches,
    std::chrono::milliseconds bound) const {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (true) {
        // The file is read afresh on each look and the first matching record since the last reset
        // is returned; the deadline is checked only after a look, so a zero bound still looks
        // once.
        for (auto& record : Transcript()) {
            if (matches(record))
                return std::move(record);
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        RestInMessageQueue(0.005);
    }
}

}  // namespace lumivex::test_support
