#include "mailbox/mail_sweep_preview.h"

#include <gtest/gtest.h>

namespace lumivex::cli {
namespace {

TEST(RowsASweepWouldDelete, TheRowsTheSweepItselfDeletes) {
    const std::vector<MailRow> mail = {
        {"Bob", "A"}, {"bob", "B"}, {"Ann", "A"}, {"Bob", "A"}, {"", "no sender"}, {"Cy", "C"}};
    struct Case {
        MailSweepKind kind;
        std::string name;
        std::vector<int> rows;  // the rows deleted, numbered as before the sweep
    };
    const Case cases[] = {
        // Letter case ignored; the rows behind a deleted one move up and are still seen.
        {MailSweepKind::kDeleteFrom, "BOB", {0, 1, 3}},
        {MailSweepKind::kDeleteFrom, "nobody", {}},
        // Ends at the first row without a sender: "Cy" stays.
        {MailSweepKind::kKeepOnlyFrom, "bob", {2}},
        // Same sender and subject, letter case counting: only row 3 repeats row 0.
        {MailSweepKind::kDeleteDuplicates, "", {3}},
    };
    for (const auto& c : cases) {
        std::vector<int> rows;
        for (const NumberedMailRow& row : RowsASweepWouldDelete(mail, c.kind, c.name)) {
            rows.push_back(row.row);
            EXPECT_EQ(row.mail, mail[static_cast<std::size_t>(row.row)]);
        }
        EXPECT_EQ(rows, c.rows) << static_cast<int>(c.kind) << " " << c.name;
    }
}

TEST(RowsASweepWouldDelete, DuplicatesOfDuplicatesAndShortLists) {
    const std::vector<MailRow> repeated = {{"A", "x"}, {"A", "x"}, {"A", "x"}, {"B", "y"},
                                           {"B", "y"}};
    std::vector<int> rows;
    for (const auto& row :
         RowsASweepWouldDelete(repeated, MailSweepKind::kDeleteDuplicates, "")) {
        rows.push_back(row.row);
    }
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(RowsASweepWouldDelete({}, MailSweepKind::kDeleteFrom, "A").empty());
    EXPECT_TRUE(RowsASweepWouldDelete({{"A", "x"}}, MailSweepKind::kDeleteDuplicates, "").empty());
}

}  // namespace
}  // namespace lumivex::cli
