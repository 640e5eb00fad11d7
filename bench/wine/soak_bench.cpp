// lumivex-soak: a long evening in a busy room, under Wine, beside the practice client.
//
//   sends     lumivex.exe on its main window presses send SENDS times (10,000 by default)
//             with varied colours, styles and texts of 0 to 2,000 characters (mostly short,
//             as chat lines are; see ChatLineLength). Every line
//             must arrive in the room's transcript byte for byte as the style's tags
//             around FadeFourColors of the four colours; the press must not slow down
//             (median of the last thousand against the first); the working sets of
//             lumivex.exe and of the practice client must not grow after the first hundred.
//   members   READS reads of the chat room's member list through the library (1,000),
//             each giving the room's forty names in order.
//   messages  MESSAGES instant messages through the library (1,000), each arriving in the
//             transcript to its recipient with its text byte for byte.
//   slow      SLOW presses of send (1,000) with the client busy in every tenth Enter for
//             6 s, longer than lumivex.exe's 5 s send bound, the user typing on behind the
//             text during each send: every line must arrive exactly once, as sent, the text
//             sent must leave the text box only for a line that arrived, and what was typed
//             must stay.
// The library runs in this process, which also hosts the client: one working set for both.
//
// The practice client runs on a thread of this process, its conversation view kept without
// history (see KeepNoHistory); its working set is this process's.
//
// Usage: lumivex-soak.exe [SENDS [READS [MESSAGES [SLOW]]]]. Prints "name<TAB>value" lines for
// scripts/performance-report.sh; exit status 0 when everything arrived as sent.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#include <richedit.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/form_layouts.h"
#include "app/style_options.h"
#include "chatlink/chat_room.h"
#include "client/im/send_instant_message.h"
#include "client/room/member_list.h"
#include "fade/color.h"
#include "fade/four_color_fade.h"
#include "lumivex_program.h"
#include "support/practice_client_harness.h"
#include "transcript_tail.h"

namespace lumivex::soak {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test_support::LumivexProgram;
using test_support::PracticeClient;
using test_support::TranscriptRecord;

constexpr std::size_t kSettle = 100;  // working sets are compared from this many on

double Milliseconds(Clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Print(const std::string& name, double value) {
    std::printf("%s\t%.6g\n", name.c_str(), value);
    std::fflush(stdout);
}

void Complain(const std::string& what) {
    std::fprintf(stderr, "lumivex-soak: %s\n", what.c_str());
}

// The working set of a process in bytes; 0 when it cannot be read.
double WorkingSet(DWORD process_id) {
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process_id);
    if (process == nullptr) return 0;
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    const bool counted = ::GetProcessMemoryInfo(process, &memory, sizeof memory);
    ::CloseHandle(process);
    return counted ? static_cast<double>(memory.WorkingSetSize) : 0;
}

// What one run measures: the time of each operation, which of them arrived as sent, and
// the working sets of the processes that took part, after kSettle operations and at the end.
class Series {
  public:
    Series(std::string name, std::vector<std::pair<std::string, DWORD>> processes)
        : name_(std::move(name)), processes_(std::move(processes)) {}

    double last() const { return times_.empty() ? 0 : times_.back(); }
    void Timed(double milliseconds) {
        times_.push_back(milliseconds);
        if (times_.size() == kSettle) settled_ = WorkingSets();
    }
    void Arrived(bool as_sent, std::size_t index) {
        ++arrived_;
        if (as_sent) {
            ++matching_;
        } else if (!first_mismatch_) {
            first_mismatch_ = index;
        }
    }

    // Prints the figures; true when every operation arrived as sent.
    bool Report() const {
        const std::vector<double> ending = WorkingSets();
        const std::size_t window = std::min<std::size_t>(1000, times_.size() / 2);
        const std::vector<double> first(times_.begin(), times_.begin() + window);
        const std::vector<double> last(times_.end() - window, times_.end());
        Print(name_ + "_count", static_cast<double>(times_.size()));
        Print(name_ + "_arrived", static_cast<double>(arrived_));
        Print(name_ + "_as_sent", static_cast<double>(matching_));
        Print(name_ + "_first_mismatch", first_mismatch_ ? static_cast<double>(*first_mismatch_) : -1);
        Print(name_ + "_window", static_cast<double>(window));
        Print(name_ + "_first_ms_median", Median(first));
        Print(name_ + "_last_ms_median", Median(last));
        Print(name_ + "_all_ms_median", Median(times_));
        Print(name_ + "_max_ms", times_.empty() ? 0 : *std::max_element(times_.begin(), times_.end()));
        for (std::size_t i = 0; i < processes_.size(); ++i) {
            Print(name_ + "_" + processes_[i].first + "_ws_settled", settled_.empty() ? 0 : settled_[i]);
            Print(name_ + "_" + processes_[i].first + "_ws_end", ending[i]);
        }
        return matching_ == times_.size();
    }

  private:
    std::vector<double> WorkingSets() const {
        std::vector<double> sizes;
        for (const auto& [label, id] : processes_) sizes.push_back(WorkingSet(id));
        return sizes;
    }

    std::string name_;
    std::vector<std::pair<std::string, DWORD>> processes_;
    std::vector<double> times_;
    std::vector<double> settled_;
    std::size_t arrived_ = 0;
    std::size_t matching_ = 0;
    std::optional<std::size_t> first_mismatch_;
};

// Tells the first few differences on the error stream: where they start and around it.
void Mismatch(std::size_t index, const std::string& expected, const std::string& got) {
    static int told = 0;
    if (++told > 5) return;
    std::size_t at = 0;
    while (at < expected.size() && at < got.size() && expected[at] == got[at]) ++at;
    const std::size_t from = at < 40 ? 0 : at - 40;
    Complain("line " + std::to_string(index) + " differs at byte " + std::to_string(at) + " of " +
             std::to_string(expected.size()) + " (arrived " + std::to_string(got.size()) +
             "): expected \"" + expected.substr(from, 80) + "\", got \"" + got.substr(from, 80) + "\"");
}

// Chat text as people type it: mostly ASCII, now and then a Windows-1252 letter or sign,
// markup characters included; no control characters (a one-line text box drops them).
std::string RandomText(std::mt19937& random, std::size_t length) {
    std::uniform_int_distribution<int> ascii(0x20, 0x7E), high(0x80, 0xFF), pick(0, 9);
    std::string text(length, ' ');
    for (char& c : text) c = static_cast<char>(pick(random) == 0 ? high(random) : ascii(random));
    return text;
}

WNDPROC conversation_proc = nullptr;

// The conversation view's own procedure without the three messages that append a styled
// run, so that the view keeps no history.
LRESULT CALLBACK NoHistoryProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == EM_SETSEL || message == EM_SETCHARFORMAT || message == EM_REPLACESEL) return 0;
    return ::CallWindowProcA(conversation_proc, window, message, wparam, lparam);
}

// The practice client shows every line in its conversation view, a run of three rich-edit
// messages per coloured character, and under Wine each run re-wraps the whole paragraph:
// a faded line of 1,600 characters takes it about 7 s to show (measured), beyond the 5 s
// that lumivex.exe waits for the client to take a line, and a view holding ten thousand
// lines would fill the client's working set with the history it was asked to keep. The
// soak measures lumivex.exe and the client's handling of the line, not that view: the
// view (a window of this process, where the client runs on a thread) drops the runs.
void KeepNoHistory(HWND conversation) {
    conversation_proc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
        conversation, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NoHistoryProc)));
}

// A message to lumivex.exe, answered however long it takes it (up to two minutes): the
// next step must not start while the program is still busy with this one, or the steps
// of two sends would mix. False when it did not answer.
bool SendAndWait(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    DWORD_PTR answer = 0;
    return ::SendMessageTimeoutA(window, message, wparam, lparam, SMTO_NORMAL, 120000, &answer) != 0;
}

// Lets a bar's thumb go at `position`, as the end of a drag does.
bool DropThumb(HWND form, HWND bar, int position) {
    return SendAndWait(form, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                       reinterpret_cast<LPARAM>(bar)) &&
           SendAndWait(form, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(bar));
}

// ---- sends from the main window ------------------------------------------------------

struct MainWindow {
    HWND form;
    HWND Control(std::string_view name) const { return ::GetDlgItem(form, Form1ControlId(name)); }
};

// Lengths of 0 to 2,000 characters as a busy room has them: mostly short lines, some
// long ones, and now and then the longest and the empty line.
std::size_t ChatLineLength(std::mt19937& random, std::size_t index) {
    if (index % 1000 == 999) return 2000;
    if (index % 1000 == 500) return 0;
    std::uniform_int_distribution<int> kind(0, 19);
    const int k = kind(random);
    const std::size_t top = k < 16 ? 120 : k < 19 ? 600 : 2000;  // 80 %, 15 %, 5 %
    return std::uniform_int_distribution<std::size_t>(0, top)(random);
}

// Each send: one colour moved (its three bars to new places, some above 255), a style, a
// text of 0 to 2,000 characters; then send is pressed and timed.
// The chat lines of the transcript, one at a time, as the client writes them.
class ChatLines {
  public:
    explicit ChatLines(TranscriptTail& transcript) : transcript_(transcript) {}

    // The next line, waiting for it up to the bound (sleeping in the message queue
    // between looks); nullopt when none came.
    std::optional<std::string> Next(std::chrono::milliseconds bound) {
        test_support::WaitUntil(
            [&] {
                for (const TranscriptRecord& record : transcript_.NewRecords()) {
                    if (record.event == "chat") waiting_.push_back(record.Field("text"));
                }
                return !waiting_.empty();
            },
            bound);
        if (waiting_.empty()) return std::nullopt;
        std::string line = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        return line;
    }

  private:
    TranscriptTail& transcript_;
    std::vector<std::string> waiting_;
};

// Each send: one colour moved (its three bars to new places, some above 255), a style, a
// text of 0 to 2,000 characters; then send is pressed and timed, and the line is waited
// for in the transcript before the next send starts: a client still busy with a long line
// when the next press comes is a client lumivex.exe rightly finds not answering, and that
// would measure the practice client, not the program. (A press the client takes longer
// than lumivex.exe's 5 s to answer is counted as not taken in time; its line still comes.)
bool RunSends(PracticeClient& client, TranscriptTail& transcript, const LumivexProgram& program,
              const MainWindow& window, std::size_t sends) {
    std::mt19937 random(16);
    std::uniform_int_distribution<int> position(0, 300), style_pick(0, 4);
    int bars[4][3] = {};
    bool answered = true;
    for (std::size_t colour = 0; colour < 4; ++colour) {
        const ColorPicker& picker = kColorPickers[colour];
        const std::string_view names[3] = {picker.red, picker.green, picker.blue};
        for (std::size_t channel = 0; channel < 3; ++channel) {
            bars[colour][channel] = position(random);
            answered &= DropThumb(window.form, window.Control(names[channel]), bars[colour][channel]);
        }
    }
    KeepNoHistory(::FindWindowExA(LocateChatRoom(), nullptr, "RICHCNTL", nullptr));
    Series series("sends", {{"lumivex", program.process_id()}, {"client", client.process_id()}});
    ChatLines lines(transcript);
    SendAndWait(client.MainWindow(), WM_NULL);
    std::size_t not_taken = 0;  // presses after which the program kept the text: no answer in 5 s
    for (std::size_t i = 0; i < sends && answered; ++i) {
        const std::size_t colour = i % 4;
        const ColorPicker& picker = kColorPickers[colour];
        const std::string_view names[3] = {picker.red, picker.green, picker.blue};
        for (std::size_t channel = 0; channel < 3; ++channel) {
            bars[colour][channel] = position(random);
            answered &= DropThumb(window.form, window.Control(names[channel]), bars[colour][channel]);
        }
        const StyleOption& style = kStyleOptions[static_cast<std::size_t>(style_pick(random))];
        answered &= SendAndWait(window.Control(style.control), BM_CLICK);
        const std::string text = RandomText(random, ChatLineLength(random, i));
        const HWND text_box = window.Control(kTextBoxName);
        answered &= SendAndWait(text_box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));

        ColorValue colours[4];
        for (std::size_t c = 0; c < 4; ++c) colours[c] = ComposeColor(bars[c][0], bars[c][1], bars[c][2]);
        const std::string expected =
            std::string(style.opening_tag) +
            FadeFourColors(colours[0], colours[1], colours[2], colours[3], text, false) +
            std::string(style.closing_tag);

        const auto start = Clock::now();
        answered &= SendAndWait(window.Control(kDefaultButtonName), BM_CLICK);
        series.Timed(Milliseconds(Clock::now() - start));
        if (!text.empty() && ::GetWindowTextLengthA(text_box) != 0) ++not_taken;

        const std::optional<std::string> arrived = lines.Next(60s);
        // The client writes the line before it is done with it (emptying a long input box
        // takes Wine a while): the next press waits until the client answers again.
        SendAndWait(client.MainWindow(), WM_NULL);
        if (arrived) {
            if (*arrived != expected) Mismatch(i, expected, *arrived);
            series.Arrived(*arrived == expected, i);
        } else {
            Complain("line " + std::to_string(i) + " did not arrive within 60 s");
        }
        if (std::getenv("LUMIVEX_SOAK_TRACE") != nullptr) {
            std::fprintf(stderr, "send %zu: style %s, %zu characters, %zu bytes, %.1f ms%s\n", i,
                         std::string(style.caption).c_str(), text.size(), expected.size(),
                         series.last(), arrived ? "" : ", did not arrive");
        }
    }
    if (!answered) Complain("lumivex.exe did not answer a message within two minutes");
    Print("sends_not_taken_in_time", static_cast<double>(not_taken));
    return series.Report() && answered;
}

// ---- sends to a client that is slow now and then -------------------------------------

constexpr unsigned kSlowEvery = 10;
constexpr auto kSlowEnter = 6000ms;  // past lumivex.exe's 5 s send bound

// Presses of send with every tenth Enter handled for 6 s: lumivex.exe must wait for the
// client's late answer and look, never press twice, and keep the text of a line not known
// to have arrived. Lines are short (up to 120 characters) so that the slow Enters, not the
// practice client's drawing, make the time.
bool RunSlowSends(PracticeClient& client, TranscriptTail& transcript, const LumivexProgram& program,
                  const MainWindow& window, std::size_t sends) {
    std::mt19937 random(61);
    std::uniform_int_distribution<std::size_t> length(1, 120);
    std::uniform_int_distribution<int> style_pick(0, 4);
    Series series("slow_sends", {{"lumivex", program.process_id()}, {"client", client.process_id()}});
    ChatLines lines(transcript);
    transcript.NewRecords();  // what came before
    bool answered = client.SlowPress("enter", kSlowEnter, kSlowEvery);
    // The colours stay as the sends before left them; each preview keeps its own.
    ColorValue colours[4];
    for (std::size_t c = 0; c < 4; ++c) {
        colours[c] = static_cast<ColorValue>(
            ::GetWindowLongPtrA(window.Control(kColorPickers[c].preview), 0));
    }
    std::size_t text_lost = 0, text_kept = 0, typing_lost = 0;
    std::uniform_int_distribution<std::size_t> typed_length(1, 6);
    std::uniform_int_distribution<int> letter('a', 'z');
    for (std::size_t i = 0; i < sends && answered; ++i) {
        const StyleOption& style = kStyleOptions[static_cast<std::size_t>(style_pick(random))];
        answered &= SendAndWait(window.Control(style.control), BM_CLICK);
        const std::string text = RandomText(random, length(random));
        const HWND text_box = window.Control(kTextBoxName);
        answered &= SendAndWait(text_box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        answered &= SendAndWait(text_box, EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
        std::string typed(typed_length(random), ' ');
        for (char& key : typed) key = static_cast<char>(letter(random));
        const std::string expected = std::string(style.opening_tag) +
                                     FadeFourColors(colours[0], colours[1], colours[2], colours[3],
                                                    text, false) +
                                     std::string(style.closing_tag);
        // The user types on behind the text during the send: keys posted after the press
        // was sent, so the program takes them in only once it has read the text (of a sent
        // and a posted message waiting, the sent one comes first), while it fades the line
        // or waits for the client. The press's answer comes back as a call here.
        const auto start = Clock::now();
        bool pressed = false;
        answered &= ::SendMessageCallbackA(
                         window.Control(kDefaultButtonName), BM_CLICK, 0, 0,
                         [](HWND, UINT, ULONG_PTR done, LRESULT) { *reinterpret_cast<bool*>(done) = true; },
                         reinterpret_cast<ULONG_PTR>(&pressed)) != 0;
        for (const char key : typed) ::PostMessageA(text_box, WM_CHAR, static_cast<unsigned char>(key), 0);
        answered &= test_support::WaitUntil([&] { return pressed; }, 120s);
        series.Timed(Milliseconds(Clock::now() - start));
        // Settled once the keys are in: the text sent is taken out, or all of it kept.
        std::string box;
        const bool typing_kept = test_support::WaitUntil(
            [&] {
                box = test_support::ReadText(text_box);
                return box == typed || box == text + typed;
            },
            10s);
        if (!typing_kept) ++typing_lost;
        const bool box_emptied = box != text + typed;
        const std::optional<std::string> arrived = lines.Next(60s);
        SendAndWait(client.MainWindow(), WM_NULL);
        if (arrived) {
            if (*arrived != expected) Mismatch(i, expected, *arrived);
            series.Arrived(*arrived == expected, i);
        } else {
            Complain("slow send " + std::to_string(i) + " did not arrive within 60 s");
        }
        if (box_emptied && !arrived) ++text_lost;   // emptied, and the line is not there
        if (!box_emptied) ++text_kept;             // kept: it must then not have arrived
    }
    if (!answered) Complain("lumivex.exe did not answer a message within two minutes");
    // Every line the client posted has been taken out one for one press; what is left
    // over was posted twice.
    client.ClearFaults();
    SendAndWait(client.MainWindow(), WM_NULL);
    std::size_t extra = 0;
    while (lines.Next(0ms)) ++extra;
    Print("slow_sends_slow_every", kSlowEvery);
    Print("slow_sends_slow_ms", static_cast<double>(kSlowEnter.count()));
    Print("slow_sends_extra_lines", static_cast<double>(extra));
    Print("slow_sends_text_lost", static_cast<double>(text_lost));
    Print("slow_sends_text_kept", static_cast<double>(text_kept));
    Print("slow_sends_typing_lost", static_cast<double>(typing_lost));
    return series.Report() && answered && extra == 0 && text_lost == 0 && typing_lost == 0;
}

// ---- member-list reads and instant messages through the library ----------------------

// Screen names of 3 to 9 characters, each its own: letters and digits, now and then a space.
std::vector<std::string> MemberNames(std::mt19937& random, std::size_t count) {
    std::uniform_int_distribution<std::size_t> length(2, 6);
    std::uniform_int_distribution<int> letter(0, 25), kind(0, 5);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        std::string name(1, static_cast<char>('A' + letter(random)));
        for (std::size_t k = length(random); k > 0; --k) {
            const int choice = kind(random);
            name += choice == 0 ? ' ' : static_cast<char>(choice == 1 ? 'A' + letter(random) : 'a' + letter(random));
        }
        names.push_back(name + std::to_string(i % 100));
    }
    return names;
}

bool RunMemberReads(const PracticeClient& client, const std::vector<std::string>& people,
                    std::size_t reads) {
    Series series("members", {{"client", client.process_id()}});  // the caller is the client's process
    for (std::size_t i = 0; i < reads; ++i) {
        const auto start = Clock::now();
        const OpenedPeopleList opened = OpenPeopleList();
        std::vector<std::string> names;
        for (std::int32_t k = 0; k < opened.count; ++k) {
            names.push_back(ReadMemberName(opened.process, opened.list, k));
        }
        series.Timed(Milliseconds(Clock::now() - start));
        series.Arrived(names == people, i);
    }
    return series.Report();
}

bool RunInstantMessages(PracticeClient& client, TranscriptTail& transcript, std::size_t messages) {
    std::mt19937 random(1997);
    std::uniform_int_distribution<std::size_t> length(0, 500);
    const std::vector<std::string> recipients = MemberNames(random, 20);
    Series series("messages", {{"client", client.process_id()}});
    transcript.NewRecords();  // what came before
    for (std::size_t i = 0; i < messages; ++i) {
        const std::string& to = recipients[i % recipients.size()];
        const std::string message = RandomText(random, length(random));
        const auto start = Clock::now();
        const ActOutcome done = SendInstantMessage(to, message);
        series.Timed(Milliseconds(Clock::now() - start));
        bool as_sent = false;
        for (const TranscriptRecord& record : transcript.NewRecords()) {
            if (record.event == "instant_message") {
                as_sent = done == ActOutcome::kDone && record.Field("to") == to &&
                          record.Field("text") == message;
            }
        }
        series.Arrived(as_sent, i);
    }
    return series.Report();
}

BOOL CALLBACK CountClientFrame(HWND window, LPARAM count) {
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (std::string_view(name) == "AOL Frame25") ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// Lines must go to this run's client only: a client left over from another run on the
// same desktop could be the one lumivex.exe finds.
bool OnlyOneClient() {
    int count = 0;
    ::EnumWindows(&CountClientFrame, reinterpret_cast<LPARAM>(&count));
    return count == 1;
}

std::size_t Count(int argc, char** argv, int index, std::size_t otherwise) {
    return argc > index ? static_cast<std::size_t>(std::strtoull(argv[index], nullptr, 10)) : otherwise;
}

}  // namespace

int Run(int argc, char** argv) {
    const std::size_t sends = Count(argc, argv, 1, 10000);
    const std::size_t reads = Count(argc, argv, 2, 1000);
    const std::size_t messages = Count(argc, argv, 3, 1000);
    const std::size_t slow_sends = Count(argc, argv, 4, 1000);

    // The client on a thread of this process, so that its conversation view can be kept
    // without history (see KeepNoHistory); lumivex.exe still reaches it across processes.
    auto client = PracticeClient::Start({"--empty"}, test_support::Hosting::kThreadInThisProcess);
    std::mt19937 random(7);
    const std::vector<std::string> people = MemberNames(random, 40);
    if (!client || !client->SignOn("Soak Tester") || !client->OpenRoom("Town Square", people)) {
        Complain("the practice client is not ready");
        return 1;
    }
    if (!OnlyOneClient()) {
        Complain("another chat client is running on this desktop");
        return 1;
    }
    TranscriptTail transcript(client->transcript_path());
    bool ok = true;
    {
        const auto program = LumivexProgram::Start();
        if (!program) {
            Complain("lumivex.exe did not start");
            return 1;
        }
        test_support::PostClick(program->Splash());  // the two announcement lines go first
        const HWND form = program->WaitForMainWindow(30s);
        if (form == nullptr) {
            Complain("no main window");
            return 1;
        }
        test_support::WaitUntil([&] { return client->Records("chat").size() >= 2; }, 30s);
        transcript.NewRecords();  // the announcements are not part of the run
        ok &= RunSends(*client, transcript, *program, MainWindow{form}, sends);
        ok &= RunSlowSends(*client, transcript, *program, MainWindow{form}, slow_sends);
    }
    ok &= RunMemberReads(*client, people, reads);
    ok &= RunInstantMessages(*client, transcript, messages);
    Print("transcript_bad_lines", static_cast<double>(transcript.bad_lines()));
    return ok && transcript.bad_lines() == 0 ? 0 : 1;
}

}  // namespace lumivex::soak

int main(int argc, char** argv) { return lumivex::soak::Run(argc, argv); }
