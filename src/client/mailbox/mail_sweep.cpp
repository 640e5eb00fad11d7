#include "client/mailbox/mail_sweep.h"

#include "client/mailbox/mail_row.h"
#include "client/mailbox/mail_sweep_rules.h"

namespace lumivex {
namespace {

// Deletes rows for one sweep and keeps its report. A press is checked by the list's
// length: the client takes the selected row out, so a list as long as before means the
// press was refused.
class Deleter {
  public:
    explicit Deleter(SweptMailList& list) : list_(list) {}

    // Deletes `row`; false when the sweep has to stop (the report says why).
    bool Delete(int row, int count_before) {
        switch (list_.PressDelete(row)) {
            case PressOutcome::kNotDone: return Stop(SweepStop::kClientGone, row);
            case PressOutcome::kUnknown: return Stop(SweepStop::kUnanswered, row);
            case PressOutcome::kDone: break;
        }
        if (list_.CurrentCount() < count_before) {
            ++report_.value.deleted;
            refusals_ = 0;
            return true;
        }
        if (++refusals_ >= kDeleteAttempts)
            return Stop(SweepStop::kDeleteRefused, row);
        return true;  // the same row is examined again and pressed once more
    }

    // The next row: the refusals counted so far were for another row.
    void MoveOn() { refusals_ = 0; }

    Waited<SweepReport> TimedOut() {
        report_.completion = Completion::kTimedOut;
        return report_;
    }
    const Waited<SweepReport>& report() const { return report_; }

  private:
    bool Stop(SweepStop why, int row) {
        report_.value.stop = why;
        report_.value.stop_row = row;
        return false;
    }

    SweptMailList& list_;
    Waited<SweepReport> report_;
    int refusals_ = 0;
};

}  // namespace

Waited<SweepReport> SweepBySender(SweptMailList& list, int count, std::string_view name,
                                  SenderSweep kind, const Deadline& deadline) {
    Deleter deleter(list);
    int row = 0;
    while (row <= count - 1) {
        if (deadline.expired())
            return deleter.TimedOut();
        const std::string sender = list.Sender(row);
        // Keeping one sender's mail ends at the first row without a sender, which also
        // stands for a row past the list's end.
        if (kind == SenderSweep::kKeepOnlyFrom && sender.empty())
            break;
        const int current = list.CurrentCount();
        const bool from_name = IsSender(sender, name);
        const bool goes = kind == SenderSweep::kDeleteFrom ? from_name : !from_name;
        if (row < current && goes) {
            if (!deleter.Delete(row, current))
                break;
            continue;  // the row behind the deleted one now has this number
        }
        deleter.MoveOn();
        ++row;
    }
    return deleter.report();
}

Waited<SweepReport> SweepDuplicates(SweptMailList& list, int count,
                                    const std::function<void(int i, int j)>& comparing,
                                    const Deadline& deadline) {
    Deleter deleter(list);
    for (int i = 0; i <= count - 2; ++i) {
        if (deadline.expired())
            return deleter.TimedOut();
        list.Pump();
        const MailRow first{list.Sender(i), list.Subject(i)};
        if (first.sender.empty())
            break;
        int j = i + 1;
        while (j <= count - 1) {
            if (deadline.expired())
                return deleter.TimedOut();
            if (comparing)
                comparing(i, j);
            const MailRow later{list.Sender(j), list.Subject(j)};
            if (IsDuplicateMail(first, later)) {
                if (!deleter.Delete(j, list.CurrentCount()))
                    return deleter.report();
                continue;  // row j now holds the row behind the deleted one
            }
            deleter.MoveOn();
            ++j;
        }
    }
    return deleter.report();
}

}  // namespace lumivex
