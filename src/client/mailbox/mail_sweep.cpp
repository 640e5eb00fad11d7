#include "client/mailbox/mail_sweep.h"

#include "client/mailbox/mail_row.h"
#include "client/mailbox/mail_sweep_rules.h"

namespace lumivex {
namespace {

// Deletes rows for one sweep and keeps its report. A press is made once and then looked
// at: the client takes the selected row out, so only a shorter list, read from a client
// that answered, says the row went.
class Deleter {
  public:
    explicit Deleter(SweptMailList& list) : list_(list) {}

    // Deletes `row` of a list that held `count_before` rows; false when the sweep has to
    // stop (the report says why).
    bool Delete(int row, int count_before) {
        switch (list_.PressDelete(row)) {
            case PressOutcome::kNotDone: return Stop(SweepStop::kNoAnswer, row);
            case PressOutcome::kUnknown: return Stop(SweepStop::kUnanswered, row);
            case PressOutcome::kDone: break;
        }
        const std::optional<int> after = list_.CurrentCount();
        if (!after)
            return Stop(SweepStop::kUnanswered, row);  // the row may have gone, or not
        if (*after >= count_before)
            return Stop(SweepStop::kDeleteRefused, row);
        ++report_.value.deleted;
        return true;
    }

    // Stops before a press: the count could not be read.
    bool NoAnswer(int row) { return Stop(SweepStop::kNoAnswer, row); }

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
        // An empty sender is also what a row reads as when the client does not answer:
        // that is no reason to skip rows, or to end as if all was done.
        if (sender.empty() && !list.CurrentCount()) {
            deleter.NoAnswer(row);
            break;
        }
        // Keeping one sender's mail ends at the first row without a sender, which also
        // stands for a row past the list's end.
        if (kind == SenderSweep::kKeepOnlyFrom && sender.empty())
            break;
        const bool from_name = IsSender(sender, name);
        const bool goes = kind == SenderSweep::kDeleteFrom ? from_name : !from_name;
        if (goes) {
            const std::optional<int> current = list.CurrentCount();
            if (!current) {
                deleter.NoAnswer(row);
                break;
            }
            if (row < *current) {
                if (!deleter.Delete(row, *current))
                    break;
                continue;  // the row behind the deleted one now has this number
            }
        }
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
        if (first.sender.empty()) {
            if (!list.CurrentCount())
                deleter.NoAnswer(i);  // not an empty sender: no answer
            break;
        }
        int j = i + 1;
        while (j <= count - 1) {
            if (deadline.expired())
                return deleter.TimedOut();
            if (comparing)
                comparing(i, j);
            const MailRow later{list.Sender(j), list.Subject(j)};
            if (IsDuplicateMail(first, later)) {
                const std::optional<int> current = list.CurrentCount();
                if (!current) {
                    deleter.NoAnswer(j);
                    return deleter.report();
                }
                if (!deleter.Delete(j, *current))
                    return deleter.report();
                continue;  // row j now holds the row behind the deleted one
            }
            ++j;
        }
    }
    return deleter.report();
}

}  // namespace lumivex
