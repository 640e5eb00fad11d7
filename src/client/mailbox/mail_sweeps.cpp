#include "client/mailbox/mail_sweeps.h"

#include <string>

#include "chatlink/captions.h"
#include "client/mailbox/mail_deletion.h"
#include "client/mailbox/mail_list_steps.h"
#include "client/mailbox/mail_sweep_rules.h"
#include "client/shared/client_classes.h"
#include "client/mailbox/mailbox.h"
#include "client/mailbox/saved_mail.h"
#include "client/shared/shared_steps.h"
#include "platform/message_pump.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

using RowReader = std::string (*)(int row);

// One of the client's mail lists with its delete icon, found once at the start of a
// sweep; the rows are read with the list's own readers, which find the window again.
class ClientMailList : public SweptMailList {
  public:
    ClientMailList(WindowHandle list, WindowHandle delete_icon, RowReader sender, RowReader subject,
                   const Deadline& deadline)
        : list_(list), delete_icon_(delete_icon), sender_(sender), subject_(subject),
          deadline_(deadline) {}

    std::optional<int> CurrentCount() override {
        return MailListCount(list_, RemainingLimit(deadline_));
    }
    std::string Sender(int row) override { return sender_(row); }
    std::string Subject(int row) override { return subject_(row); }
    PressOutcome PressDelete(int row) override {
        const bool selected = static_cast<bool>(
            SendToWindow(list_, Message::kListSetCurSel, static_cast<uintptr_t>(row)));
        PumpMessages();
        if (!selected)
            return PressOutcome::kNotDone;
        // Answered late is answered: the sweep reads the count next, and that decides.
        const PressOutcome clicked =
            SettledClick(delete_icon_, RemainingLimit(deadline_), [] { return true; });
        PumpMessages();
        return clicked;
    }
    void Pump() override { PumpMessages(); }

  private:
    WindowHandle list_;
    WindowHandle delete_icon_;
    RowReader sender_;
    RowReader subject_;
    const Deadline& deadline_;
};

// Puts a window's remembered caption back when the sweep ends, however it ends.
class CaptionRestorer {
  public:
    explicit CaptionRestorer(WindowHandle window)
        : window_(window), caption_(ReadWindowCaption(window)) {}
    ~CaptionRestorer() { SendSetText(window_, caption_); }
    CaptionRestorer(const CaptionRestorer&) = delete;
    CaptionRestorer& operator=(const CaptionRestorer&) = delete;

  private:
    WindowHandle window_;
    std::string caption_;
};

Waited<SweepReport> StoppedAtOnce(SweepStop why) {
    Waited<SweepReport> report;
    report.value.stop = why;
    return report;
}

Waited<SweepReport> NoWindow() {
    return StoppedAtOnce(SweepStop::kNoWindow);
}

Waited<SweepReport> SweepMailboxBySender(std::string_view name, SenderSweep kind, WaitLimit limit) {
    const Deadline deadline(limit);
    const WindowHandle mailbox = LocateMailbox();
    if (mailbox == nullptr)
        return NoWindow();
    ClientMailList list(MailboxList(kFirstMailboxPage), MailboxDeleteIcon(mailbox), ReadMailSender,
                        ReadMailSubject, deadline);
    const std::optional<int> count = list.CurrentCount();
    if (!count)
        return StoppedAtOnce(SweepStop::kNoAnswer);
    if (*count == 0)
        return {};
    return SweepBySender(list, *count, name, kind, deadline);
}

// Compares every pair with the progress caption shown, or not touched at all.
Waited<SweepReport> SweepDuplicatesShowing(ClientMailList& list, int count,
                                           WindowHandle progress_window, bool show_progress,
                                           std::string (*caption)(int, int),
                                           const Deadline& deadline) {
    if (!show_progress)
        return SweepDuplicates(list, count, {}, deadline);
    const CaptionRestorer restorer(progress_window);
    return SweepDuplicates(
        list, count, [&](int i, int j) { SendSetText(progress_window, caption(i, j)); }, deadline);
}

}  // namespace

Waited<SweepReport> DeleteMailFrom(std::string_view name, WaitLimit limit) {
    return SweepMailboxBySender(name, SenderSweep::kDeleteFrom, limit);
}

Waited<SweepReport> KeepOnlyMailFrom(std::string_view name, WaitLimit limit) {
    return SweepMailboxBySender(name, SenderSweep::kKeepOnlyFrom, limit);
}

Waited<SweepReport> DeleteDuplicateMail(WindowHandle progress_window, bool show_progress,
                                        WaitLimit limit) {
    const Deadline deadline(limit);
    const WindowHandle mailbox = LocateMailbox();
    if (mailbox == nullptr)
        return NoWindow();
    ClientMailList list(MailboxList(kFirstMailboxPage), MailboxDeleteIcon(mailbox), ReadMailSender,
                        ReadMailSubject, deadline);
    const std::optional<int> count = list.CurrentCount();
    if (!count)
        return StoppedAtOnce(SweepStop::kNoAnswer);
    if (*count == 0)
        return {};
    return SweepDuplicatesShowing(list, *count, progress_window, show_progress,
                                  DuplicateMailProgressCaption, deadline);
}

Waited<SweepReport> DeleteDuplicateSavedMail(WindowHandle progress_window, bool show_progress,
                                             WaitLimit limit) {
    const Deadline deadline(limit);
    const WindowHandle saved_mail = LocateSavedMail();
    if (saved_mail == nullptr)
        return NoWindow();
    ClientMailList list(SavedMailList(), SavedMailDeleteIcon(saved_mail), ReadSavedMailSender,
                        ReadSavedMailSubject, deadline);
    const std::optional<int> count = list.CurrentCount();
    if (!count)
        return StoppedAtOnce(SweepStop::kNoAnswer);
    if (*count < 2)
        return {};
    return SweepDuplicatesShowing(list, *count, progress_window, show_progress,
                                  DuplicateSavedMailProgressCaption, deadline);
}

}  // namespace lumivex
