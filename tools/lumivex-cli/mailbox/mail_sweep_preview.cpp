#include "mailbox/mail_sweep_preview.h"

#include <chrono>

#include "client/mailbox/mail_sweep.h"

namespace lumivex::cli {
namespace {

// A mail list held in memory: a delete takes the row out, as the client does.
class PreviewMailList final : public SweptMailList {
  public:
    explicit PreviewMailList(const std::vector<MailRow>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            remaining_.push_back({static_cast<int>(i), rows[i]});
        }
    }

    std::optional<int> CurrentCount() override { return static_cast<int>(remaining_.size()); }
    std::string Sender(int row) override { return Within(row) ? At(row).mail.sender : ""; }
    std::string Subject(int row) override { return Within(row) ? At(row).mail.subject : ""; }
    PressOutcome PressDelete(int row) override {
        if (!Within(row)) return PressOutcome::kDone;  // as a press on no row: nothing goes
        deleted_.push_back(At(row));
        remaining_.erase(remaining_.begin() + row);
        return PressOutcome::kDone;
    }
    void Pump() override {}

    const std::vector<NumberedMailRow>& deleted() const { return deleted_; }

  private:
    bool Within(int row) const { return row >= 0 && row < static_cast<int>(remaining_.size()); }
    const NumberedMailRow& At(int row) const { return remaining_[static_cast<std::size_t>(row)]; }

    std::vector<NumberedMailRow> remaining_;
    std::vector<NumberedMailRow> deleted_;
};

}  // namespace

std::vector<NumberedMailRow> RowsASweepWouldDelete(const std::vector<MailRow>& rows,
                                                   MailSweepKind kind, std::string_view name) {
    PreviewMailList list(rows);
    const int count = static_cast<int>(rows.size());
    // Nothing here waits: the limit only has to be out of reach.
    const Deadline deadline(WaitLimit{std::chrono::hours(1)});
    switch (kind) {
        case MailSweepKind::kDeleteFrom:
            SweepBySender(list, count, name, SenderSweep::kDeleteFrom, deadline);
            break;
        case MailSweepKind::kKeepOnlyFrom:
            SweepBySender(list, count, name, SenderSweep::kKeepOnlyFrom, deadline);
            break;
        case MailSweepKind::kDeleteDuplicates:
            SweepDuplicates(list, count, {}, deadline);
            break;
    }
    return list.deleted();
}

}  // namespace lumivex::cli
