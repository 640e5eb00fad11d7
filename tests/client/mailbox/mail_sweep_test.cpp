#include "client/mailbox/mail_sweep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumivex {
namespace {

// A mail list in memory: rows of sender and subject, a delete press that takes the
// selected row out unless it is told to refuse.
class FakeMailList : public SweptMailList {
  public:
    explicit FakeMailList(std::vector<std::pair<std::string, std::string>> rows)
        : rows_(std::move(rows)) {}

    std::optional<int> CurrentCount() override {
        ++counts;
        if (counts_answered >= 0 && counts > counts_answered)
            return std::nullopt;
        return static_cast<int>(rows_.size());
    }
    std::string Sender(int row) override { return InRows(row) ? rows_[Index(row)].first : ""; }
    std::string Subject(int row) override { return InRows(row) ? rows_[Index(row)].second : ""; }
    PressOutcome PressDelete(int row) override {
        ++presses;
        if (!reachable)
            return PressOutcome::kNotDone;
        if (unanswered)
            return PressOutcome::kUnknown;
        if (refusals_left > 0) {
            --refusals_left;
            return PressOutcome::kDone;
        }
        if (InRows(row)) {
            deleted_subjects.push_back(rows_[Index(row)].second);
            rows_.erase(rows_.begin() + row);
        }
        return PressOutcome::kDone;
    }
    void Pump() override { ++pumps; }

    int refusals_left = 0;  // presses to refuse; a large number refuses all
    int counts_answered = -1;  // counts answered before the client stops answering; -1: all
    int counts = 0;
    bool reachable = true;
    bool unanswered = false;  // every press taken and never answered
    int presses = 0;
    int pumps = 0;
    std::vector<std::string> deleted_subjects;

    int Size() const { return static_cast<int>(rows_.size()); }
    std::vector<std::string> Subjects() const {
        std::vector<std::string> subjects;
        for (const auto& row : rows_)
            subjects.push_back(row.second);
        return subjects;
    }

  private:
    bool InRows(int row) const { return row >= 0 && static_cast<std::size_t>(row) < rows_.size(); }
    static std::size_t Index(int row) { return static_cast<std::size_t>(row); }
    std::vector<std::pair<std::string, std::string>> rows_;
};

using Rows = std::vector<std::pair<std::string, std::string>>;
using Subjects = std::vector<std::string>;

Deadline Plenty() {
    return Deadline(WaitLimit{std::chrono::seconds(30)});
}

Waited<SweepReport> BySender(FakeMailList& list, std::string_view name, SenderSweep kind) {
    return SweepBySender(list, list.Size(), name, kind, Plenty());
}

Waited<SweepReport> Duplicates(FakeMailList& list,
                               std::vector<std::pair<int, int>>* pairs = nullptr) {
    return SweepDuplicates(
        list, list.Size(),
        [pairs](int i, int j) {
            if (pairs)
                pairs->emplace_back(i, j);
        },
        Plenty());
}

TEST(MailSweep, DeleteFromMatchesTheSenderInAnyCaseIncludingNeighbours) {
    FakeMailList list({{"Bob", "1"}, {"bob", "2"}, {"Ann", "3"}, {"BOB", "4"}, {"Bobby", "5"}});
    const auto report = BySender(list, "Bob", SenderSweep::kDeleteFrom);
    EXPECT_EQ(list.Subjects(), (Subjects{"3", "5"}));
    EXPECT_EQ(report.value.deleted, 3);
    EXPECT_EQ(report.value.stop, SweepStop::kNone);
    EXPECT_FALSE(report.timed_out());
}

TEST(MailSweep, KeepOnlyFromEndsAtTheFirstEmptySender) {
    FakeMailList list({{"Ann", "1"}, {"bob", "2"}, {"Cy", "3"}, {"", "no sender"}, {"Dee", "5"}});
    const auto report = BySender(list, "Bob", SenderSweep::kKeepOnlyFrom);
    EXPECT_EQ(list.Subjects(), (Subjects{"2", "no sender", "5"}));
    EXPECT_EQ(report.value.deleted, 2);
}

TEST(MailSweep, KeepOnlyFromEndsWhenTheListRunsOut) {
    // Every row goes: the rows past the new end read as empty senders and end the sweep.
    FakeMailList list({{"Ann", "1"}, {"Cy", "2"}});
    EXPECT_EQ(BySender(list, "Bob", SenderSweep::kKeepOnlyFrom).value.deleted, 2);
    EXPECT_TRUE(list.Subjects().empty());
    EXPECT_EQ(list.presses, 2);
}

TEST(MailSweep, DuplicatesCompareExactlyAndKeepTheFirstOfEachGroup) {
    FakeMailList list({{"Bob", "A"}, {"Bob", "B"}, {"Bob", "A"}});
    Duplicates(list);
    EXPECT_EQ(list.deleted_subjects, (Subjects{"A"}));
    EXPECT_EQ(list.Subjects(), (Subjects{"A", "B"}));

    FakeMailList cases({{"Bob", "A"},
                        {"bob", "A"},
                        {"Bob", "a"},
                        {"Bob", "A"},
                        {"Bob", "A"},
                        {"Ann", "B"},
                        {"Ann", "B"}});
    const auto report = Duplicates(cases);
    EXPECT_EQ(cases.Subjects(), (Subjects{"A", "A", "a", "B"}));
    EXPECT_EQ(report.value.deleted, 3);
}

TEST(MailSweep, DuplicatesShowEveryPairAndStopAtAnEmptySender) {
    FakeMailList list({{"Bob", "A"}, {"Bob", "B"}, {"", "x"}, {"Bob", "B"}});
    std::vector<std::pair<int, int>> pairs;
    Duplicates(list, &pairs);
    // Row 3 goes while row 1 is compared; row 3 is then past the end but still compared,
    // with the count read at the start. Row 2 has no sender and ends the outer walk.
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {0, 2}, {0, 3},
                                                       {1, 2}, {1, 3}, {1, 3}};
    EXPECT_EQ(pairs, expected);
    EXPECT_EQ(list.Subjects(), (Subjects{"A", "B", "x"}));
    EXPECT_EQ(list.pumps, 3);  // once per row i reached, the empty one included
}

TEST(MailSweep, OneRowOrNoneComparesNothing) {
    for (const Rows& rows : {Rows{}, Rows{{"Bob", "A"}}}) {
        FakeMailList list(rows);
        std::vector<std::pair<int, int>> pairs;
        EXPECT_EQ(Duplicates(list, &pairs).value.deleted, 0);
        EXPECT_TRUE(pairs.empty());
        EXPECT_EQ(BySender(list, "Bob", SenderSweep::kDeleteFrom).value.deleted,
                  static_cast<int>(rows.size()));
    }
}

// Each delete is pressed once and then counted: whatever the count shows, the press is
// not made again.
TEST(MailSweep, APressIsLookedAtOnceAndNeverRepeated) {
    const struct Case {
        const char* name;
        bool reachable, unanswered;
        int refusals;
        int counts_answered;  // -1: all
        SweepStop stop;
        int stop_row, deleted, presses;
        Subjects left;
    } cases[] = {
        {"taken", true, false, 0, -1, SweepStop::kNone, -1, 2, 2, {"3"}},
        {"refused: the count is as before", true, false, 1, -1, SweepStop::kDeleteRefused, 0,
         0, 1, {"1", "2", "3"}},
        {"never reached the client", false, false, 0, -1, SweepStop::kNoAnswer, 0, 0, 1,
         {"1", "2", "3"}},
        {"taken, not answered by the limit", true, true, 0, -1, SweepStop::kUnanswered, 0, 0,
         1, {"1", "2", "3"}},
        {"no count before the press", true, false, 0, 0, SweepStop::kNoAnswer, 0, 0, 0,
         {"1", "2", "3"}},
        {"answered, but no count after it: not 'the row is gone'", true, false, 0, 1,
         SweepStop::kUnanswered, 0, 0, 1, {"2", "3"}},
        {"the second press's count unanswered", true, false, 0, 3, SweepStop::kUnanswered, 0,
         1, 2, {"3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMailList list({{"Bob", "1"}, {"Bob", "2"}, {"Ann", "3"}});
        list.reachable = c.reachable;
        list.unanswered = c.unanswered;
        list.refusals_left = c.refusals;
        list.counts_answered = c.counts_answered;
        const auto report = BySender(list, "Bob", SenderSweep::kDeleteFrom);
        EXPECT_EQ(report.value.stop, c.stop);
        EXPECT_EQ(report.value.stop_row, c.stop_row);
        EXPECT_EQ(report.value.deleted, c.deleted);
        EXPECT_EQ(list.presses, c.presses);
        EXPECT_EQ(list.Subjects(), c.left);
        EXPECT_FALSE(report.timed_out());
    }
}

// A row reads as having no sender when the client does not answer: the count tells that
// apart from a row without a sender, and the sweep stops as unanswered instead of ending
// as if it were done.
TEST(MailSweep, AnEmptySenderFromAClientThatDoesNotAnswerStopsTheSweep) {
    const struct {
        const char* name;
        std::function<Waited<SweepReport>(FakeMailList&)> sweep;
    } sweeps[] = {
        {"delete from",
         [](FakeMailList& l) { return BySender(l, "Bob", SenderSweep::kDeleteFrom); }},
        {"keep only",
         [](FakeMailList& l) { return BySender(l, "Ann", SenderSweep::kKeepOnlyFrom); }},
        {"duplicates", [](FakeMailList& l) { return Duplicates(l); }},
    };
    for (const auto& s : sweeps) {
        SCOPED_TRACE(s.name);
        FakeMailList answering({{"", "x"}, {"Cy", "y"}, {"Cy", "y"}});
        EXPECT_EQ(s.sweep(answering).value.stop, SweepStop::kNone);
        FakeMailList silent({{"", "x"}, {"Cy", "y"}, {"Cy", "y"}});
        silent.counts_answered = 0;
        const auto report = s.sweep(silent);
        EXPECT_EQ(report.value.stop, SweepStop::kNoAnswer);
        EXPECT_EQ(report.value.stop_row, 0);
        EXPECT_EQ(silent.presses, 0);
    }
}

TEST(MailSweep, EverySweepStopsAtARefusalAfterOnePress) {
    const struct {
        const char* name;
        std::function<Waited<SweepReport>(FakeMailList&)> sweep;
        int stop_row;
    } sweeps[] = {
        {"delete from",
         [](FakeMailList& l) { return BySender(l, "Bob", SenderSweep::kDeleteFrom); }, 1},
        {"keep only",
         [](FakeMailList& l) { return BySender(l, "Ann", SenderSweep::kKeepOnlyFrom); }, 1},
        {"duplicates", [](FakeMailList& l) { return Duplicates(l); }, 2},
    };
    for (const auto& s : sweeps) {
        FakeMailList refusing({{"Ann", "1"}, {"Bob", "1"}, {"Ann", "1"}, {"Bob", "9"}});
        refusing.refusals_left = 1000000;
        const auto report = s.sweep(refusing);
        EXPECT_EQ(report.value.stop, SweepStop::kDeleteRefused) << s.name;
        EXPECT_EQ(report.value.stop_row, s.stop_row) << s.name;
        EXPECT_EQ(report.value.deleted, 0) << s.name;
        EXPECT_EQ(refusing.presses, 1) << s.name;
        EXPECT_FALSE(report.timed_out()) << s.name;
    }
}

TEST(MailSweep, ASweepStopsAtItsDeadline) {
    const Deadline passed(WaitLimit{std::chrono::milliseconds(0)});
    FakeMailList list({{"Bob", "A"}, {"Bob", "A"}});
    auto report = SweepBySender(list, 2, "Bob", SenderSweep::kDeleteFrom, passed);
    EXPECT_TRUE(report.timed_out());
    report = SweepDuplicates(list, 2, {}, passed);
    EXPECT_TRUE(report.timed_out());
    EXPECT_EQ(list.presses, 0);
    EXPECT_EQ(list.Size(), 2);
}

}  // namespace
}  // namespace lumivex
