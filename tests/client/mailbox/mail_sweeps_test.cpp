#include "client/mailbox/mail_sweeps.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "client/mailbox/mail_scenario.h"
#include "client/mailbox/mailbox.h"
#include "client/mailbox/saved_mail.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using test_support::MailRowText;
using test_support::PracticeClientTest;
using test_support::SetMailRows;
using Texts = std::vector<std::string>;

// A window of this program whose caption the duplicate sweeps show their progress in;
// it keeps every caption it is given.
class ProgressWindow {
  public:
    static constexpr const char* kCaption = "Lumivex clean-up";

    ProgressWindow() {
        WNDCLASSA window_class{};
        window_class.lpfnWndProc = &Proc;
        window_class.hInstance = ::GetModuleHandleA(nullptr);
        window_class.lpszClassName = "LumivexProgressTest";
        ::RegisterClassA(&window_class);
        window_ = ::CreateWindowExA(0, "LumivexProgressTest", kCaption, WS_OVERLAPPED, 0, 0, 200,
                                    80, nullptr, nullptr, window_class.hInstance, nullptr);
        ::SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~ProgressWindow() { ::DestroyWindow(window_); }

    WindowHandle window() const { return window_; }
    std::string Caption() const {
        char caption[256] = {};
        ::GetWindowTextA(window_, caption, sizeof caption);
        return caption;
    }
    Texts shown;  // every caption set, in order

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        auto* self = reinterpret_cast<ProgressWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message == WM_SETTEXT && self != nullptr)
            self->shown.emplace_back(reinterpret_cast<const char*>(lparam));
        return ::DefWindowProcA(window, message, wparam, lparam);
    }
    HWND window_ = nullptr;
};

class MailSweeps : public PracticeClientTest {
  protected:
    static Texts Subjects(int page = 1) {
        Texts subjects;
        ListMailSubjects(page, subjects);
        return subjects;
    }
    // The rows deleted, once the client has settled: a second press would show.
    Texts DeletedRows() const {
        EXPECT_TRUE(client().Settle());
        return test_support::FieldOfRecords(client(), "mail_deleted", "row");
    }
    // A round trip through the client: whatever it was still busy with is done.
    void Settle() { ASSERT_TRUE(client().Settle()); }
    ProgressWindow progress;
};

// Every other delete handled past the send bound: each of Bob's mails goes exactly once,
// no other row is touched, and no delete is pressed while one is still in the client's
// hands.
TEST_F(MailSweeps, ABusyClientLosesEachSweptMailOnce) {
    const auto old_bound = SendBound();
    SetSendBound(std::chrono::milliseconds(500));
    SetMailRows(client(), "1",
                {MailRowText("Bob", "1"), MailRowText("Ann", "2"), MailRowText("Bob", "3"),
                 MailRowText("Bob", "4"), MailRowText("Cy", "5")});
    ASSERT_TRUE(client().SlowPress("delete-icon", std::chrono::milliseconds(1500), 2));
    const auto report = DeleteMailFrom("Bob", WaitLimit{std::chrono::seconds(60)});
    SetSendBound(old_bound);
    EXPECT_EQ(report.value.stop, SweepStop::kNone);
    EXPECT_EQ(report.value.deleted, 3);
    EXPECT_EQ(DeletedRows(), (Texts{"0", "1", "1"}));
    EXPECT_EQ(Subjects(), (Texts{"2", "5"}));
}

TEST_F(MailSweeps, OfOneSendersABAOnlyTheThirdGoes) {
    SetMailRows(client(), "1",
                {MailRowText("Bob", "A"), MailRowText("Bob", "B"), MailRowText("Bob", "A")});
    const auto report = DeleteDuplicateMail(progress.window(), false);
    EXPECT_EQ(report.value.deleted, 1);
    EXPECT_EQ(report.value.stop, SweepStop::kNone);
    EXPECT_EQ(DeletedRows(), Texts{"2"});
    EXPECT_EQ(Subjects(), (Texts{"A", "B"}));
    EXPECT_TRUE(progress.shown.empty());  // without progress the caption is not touched
}

TEST_F(MailSweeps, SendersMatchInAnyCaseButDuplicatesOnlyExactly) {
    const Texts rows = {MailRowText("Bob", "A"), MailRowText("bob", "A"), MailRowText("Bob", "a"),
                        MailRowText("Ann", "A"), MailRowText("BOB", "C")};
    SetMailRows(client(), "1", rows);
    EXPECT_EQ(DeleteDuplicateMail(progress.window(), false).value.deleted, 0);
    EXPECT_EQ(Subjects().size(), 5u);

    const auto report = DeleteMailFrom("bOB");
    EXPECT_EQ(report.value.deleted, 4);
    EXPECT_EQ(Subjects(), Texts{"A"});
    EXPECT_EQ(ReadMailSender(0), "Ann");
    // Each deletion took the row that had moved up to the same number.
    EXPECT_EQ(DeletedRows(), (Texts{"0", "0", "0", "1"}));
    EXPECT_EQ(client().Arrivals({"mail_deleted"}), Texts(4, "mail_deleted sent"));
}

TEST_F(MailSweeps, KeepOnlyMailFromEndsAtTheFirstEmptySender) {
    SetMailRows(client(), "1",
                {MailRowText("bob", "1"), MailRowText("Ann", "2"), MailRowText("Bob", "3"),
                 "no sender field", MailRowText("Cy", "5")});
    const auto report = KeepOnlyMailFrom("Bob");
    EXPECT_EQ(report.value.deleted, 1);
    EXPECT_EQ(Subjects(), (Texts{"1", "3", "no sender field", "5"}));
}

TEST_F(MailSweeps, TheProgressCaptionIsShownAndRestored) {
    SetMailRows(client(), "1",
                {MailRowText("Bob", "A"), MailRowText("Ann", "B"), MailRowText("Bob", "A")});
    EXPECT_EQ(DeleteDuplicateMail(progress.window(), true).value.deleted, 1);
    const Texts mailbox_captions = {
        "Now checking #0 for match with #1", "Now checking #0 for match with #2",
        "Now checking #0 for match with #2",  // row 2 again after its deletion
        "Now checking #1 for match with #2", ProgressWindow::kCaption};
    EXPECT_EQ(progress.shown, mailbox_captions);
    EXPECT_EQ(progress.Caption(), ProgressWindow::kCaption);

    progress.shown.clear();
    SetMailRows(client(), "saved", {MailRowText("Bob", "A"), MailRowText("Bob", "A")});
    EXPECT_EQ(DeleteDuplicateSavedMail(progress.window(), true).value.deleted, 1);
    EXPECT_EQ(progress.shown, (Texts{"Checking #0 with #1", "Checking #0 with #1",
                                     ProgressWindow::kCaption}));  // row 1 again, now past the end
    EXPECT_EQ(CountSavedMail(), 1);

    // Fewer than two saved rows: the caption is never touched. One mailbox row: no
    // progress caption, the remembered one written back.
    progress.shown.clear();
    EXPECT_EQ(DeleteDuplicateSavedMail(progress.window(), true).value.deleted, 0);
    EXPECT_TRUE(progress.shown.empty());
    SetMailRows(client(), "1", {MailRowText("Bob", "A")});
    DeleteDuplicateMail(progress.window(), true);
    EXPECT_EQ(progress.shown, Texts{ProgressWindow::kCaption});
}

// A refused delete is pressed once: the count after it, as long as before, stops the
// sweep there.
TEST_F(MailSweeps, ARefusedDeleteStopsTheSweepAfterOnePress) {
    SetMailRows(client(), "1",
                {MailRowText("Ann", "A"), MailRowText("Bob", "B"), MailRowText("Bob", "B")});
    test_support::MailCommand(client(), {"refuse-delete", "all"});
    auto report = DeleteMailFrom("bob");
    EXPECT_EQ(report.value.stop, SweepStop::kDeleteRefused);
    EXPECT_EQ(report.value.stop_row, 1);
    EXPECT_EQ(report.value.deleted, 0);
    Settle();
    EXPECT_EQ(client().Arrivals({"mail_delete_refused"}), Texts{"mail_delete_refused sent"});

    report = DeleteDuplicateMail(progress.window(), true);
    EXPECT_EQ(report.value.stop, SweepStop::kDeleteRefused);
    EXPECT_EQ(report.value.stop_row, 2);
    EXPECT_EQ(progress.Caption(), ProgressWindow::kCaption);  // restored all the same
    Settle();
    EXPECT_EQ(client().Records("mail_delete_refused").size(), 2u);
}

// A client that does not answer: before any press the sweep stops with nothing done; a
// press it takes and does not answer by the limit (or answers only after it) stops the
// sweep as unknown, the row perhaps still going. Either way one press at most.
TEST_F(MailSweeps, AnUnansweredClientStopsTheSweepWithoutASecondPress) {
    const struct Case {
        const char* name;
        std::function<void(test_support::PracticeClient&)> fault;
        SweepStop stop;
        std::size_t deleted_records;  // once the client has settled
    } cases[] = {
        {"hung before the sweep", [](auto& c) { ASSERT_TRUE(c.Hang(3000ms)); },
         SweepStop::kNoAnswer, 0},
        {"answers the press after the limit",
         [](auto& c) { ASSERT_TRUE(c.SlowPress("delete-icon", 3000ms)); },
         SweepStop::kUnanswered, 1},
    };
    const auto old_bound = SendBound();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(client().Reset());
        SetMailRows(client(), "1", {MailRowText("Bob", "1"), MailRowText("Bob", "2")});
        SetSendBound(300ms);
        c.fault(client());
        const auto report = DeleteMailFrom("Bob", WaitLimit{300ms});
        SetSendBound(old_bound);
        EXPECT_EQ(report.value.stop, c.stop);
        EXPECT_EQ(report.value.deleted, 0);
        if (c.deleted_records > 0) {
            EXPECT_TRUE(client().WaitForRecord(
                [](const auto& r) { return r.event == "mail_deleted"; }, 30000ms));
        }
        Settle();
        EXPECT_EQ(client().Records("mail_deleted").size(), c.deleted_records);
        EXPECT_EQ(CountMail(1, WaitLimit{30s}), static_cast<int>(2 - c.deleted_records));
    }
}

TEST_F(MailSweeps, ALongSweepStopsAtItsLimitWithTheCaptionRestored) {
    Texts rows;
    for (int n = 0; n < 60; ++n)
        rows.push_back(MailRowText("Sender " + std::to_string(n), "Subject"));
    SetMailRows(client(), "1", rows);
    const auto report =
        DeleteDuplicateMail(progress.window(), true, WaitLimit{std::chrono::milliseconds(100)});
    EXPECT_TRUE(report.timed_out());
    EXPECT_EQ(progress.Caption(), ProgressWindow::kCaption);
    EXPECT_LT(progress.shown.size(), 60u * 59u / 2u);  // it did not compare every pair
}

TEST_F(MailSweeps, WithoutTheWindowNothingHappens) {
    client().SignOn("Me");
    EXPECT_EQ(DeleteMailFrom("Bob").value.stop, SweepStop::kNoWindow);
    EXPECT_EQ(KeepOnlyMailFrom("Bob").value.stop, SweepStop::kNoWindow);
    EXPECT_EQ(DeleteDuplicateMail(progress.window(), true).value.stop, SweepStop::kNoWindow);
    EXPECT_EQ(DeleteDuplicateSavedMail(progress.window(), true).value.stop, SweepStop::kNoWindow);
    EXPECT_TRUE(progress.shown.empty());
}

}  // namespace
}  // namespace lumivex
