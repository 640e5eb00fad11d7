#include "client/mailbox/mail_deletion.h"

#include <gtest/gtest.h>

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

class MailDeletion : public PracticeClientTest {
  protected:
    // A round trip through the client: whatever it was still busy with is done, so a
    // second press queued behind the first would have shown in the transcript by now.
    void Settle() { ASSERT_TRUE(client().Settle()); }
};

TEST_F(MailDeletion, TheSelectedRowGoesFromEitherList) {
    SetMailRows(client(), "1", {MailRowText("Bob", "a"), MailRowText("Ann", "b")});
    SetMailRows(client(), "saved", {MailRowText("Cy", "c"), MailRowText("Dee", "d")});
    EXPECT_EQ(DeleteMail(2), RowDeletion::kNoSuchRow);  // the count: nothing happens
    EXPECT_EQ(DeleteSavedMail(-1), RowDeletion::kNoSuchRow);
    EXPECT_EQ(DeleteMail(1), RowDeletion::kDeleted);
    EXPECT_EQ(DeleteSavedMail(0), RowDeletion::kDeleted);
    EXPECT_EQ(CountMail(1), 1);
    EXPECT_EQ(ReadMailSubject(0), "a");
    EXPECT_EQ(ReadSavedMailSubject(0), "d");
    Settle();
    EXPECT_EQ(test_support::FieldOfRecords(client(), "mail_deleted", "list"),
              (Texts{"1", "saved"}));
    // The delete icons get sent clicks: the row has gone when the call returns.
    EXPECT_EQ(client().Arrivals({"mail_deleted"}),
              (Texts{"mail_deleted sent", "mail_deleted sent"}));
}

// One press of delete, then a look at the list's count: whatever the client does with
// the press, it is made once, and only a shorter list read from a client that answered
// is "deleted".
TEST_F(MailDeletion, OnePressThenTheCountDecides) {
    const struct Case {
        const char* name;
        std::function<void(test_support::PracticeClient&)> fault;
        WaitLimit limit;
        RowDeletion expected;
        std::size_t deleted_records, refused_records;  // after the client has settled
    } cases[] = {
        {"answered", [](auto&) {}, WaitLimit{30s}, RowDeletion::kDeleted, 1, 0},
        {"refused", [](auto& c) { test_support::MailCommand(c, {"refuse-delete", "1"}); },
         WaitLimit{30s}, RowDeletion::kKept, 0, 1},
        {"busy past the send bound, then answers",
         [](auto& c) { ASSERT_TRUE(c.SlowPress("delete-icon", 1500ms)); }, WaitLimit{30s},
         RowDeletion::kDeleted, 1, 0},
        {"busy past the send bound, then refuses",
         [](auto& c) {
             ASSERT_TRUE(c.SlowPress("delete-icon", 1500ms));
             test_support::MailCommand(c, {"refuse-delete", "1"});
         },
         WaitLimit{30s}, RowDeletion::kKept, 0, 1},
        {"still busy at the limit",
         [](auto& c) { ASSERT_TRUE(c.SlowPress("delete-icon", 3000ms)); }, WaitLimit{300ms},
         RowDeletion::kUnknown, 1, 0},
        {"hung before the press", [](auto& c) { ASSERT_TRUE(c.Hang(3000ms)); }, WaitLimit{300ms},
         RowDeletion::kNoAnswer, 0, 0},
    };
    const auto old_bound = SendBound();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(client().Reset());
        SetMailRows(client(), "1", {MailRowText("Bob", "a"), MailRowText("Ann", "b")});
        SetSendBound(300ms);
        c.fault(client());
        EXPECT_EQ(DeleteMail(0, c.limit), c.expected);
        SetSendBound(old_bound);
        if (c.deleted_records > 0) {
            EXPECT_TRUE(client().WaitForRecord(
                [](const auto& r) { return r.event == "mail_deleted"; }, 30000ms));
        }
        Settle();
        EXPECT_EQ(client().Records("mail_deleted").size(), c.deleted_records);
        EXPECT_EQ(client().Records("mail_delete_refused").size(), c.refused_records);
        EXPECT_EQ(CountMail(1, WaitLimit{30s}), static_cast<int>(2 - c.deleted_records));
    }
}

// A client that does not answer has no count: "no answer" is never an empty list. A busy
// one is waited for within the limit.
TEST_F(MailDeletion, AnUnansweredCountIsNoCount) {
    SetMailRows(client(), "1", {MailRowText("Bob", "a"), MailRowText("Ann", "b")});
    SetMailRows(client(), "saved", {MailRowText("Cy", "c")});
    const auto old_bound = SendBound();
    SetSendBound(300ms);
    ASSERT_TRUE(client().Hang(3000ms));
    EXPECT_EQ(CountMail(1, WaitLimit{300ms}), std::nullopt);
    EXPECT_EQ(CountSavedMail(WaitLimit{300ms}), std::nullopt);
    Texts subjects;  // the listing waits (the default limit) until the client answers
    EXPECT_TRUE(ListMailSubjects(1, subjects));
    EXPECT_EQ(subjects, (Texts{"a", "b"}));
    ASSERT_TRUE(client().Hang(1000ms));
    EXPECT_EQ(CountMail(1, WaitLimit{30s}), 2);
    ASSERT_TRUE(client().Hang(1000ms));
    EXPECT_EQ(CountSavedMail(WaitLimit{30s}), 1);
    SetSendBound(old_bound);
}

TEST(MailDeletionWithoutClient, NothingToDelete) {
    EXPECT_EQ(DeleteMail(0), RowDeletion::kNoSuchRow);
    EXPECT_EQ(DeleteSavedMail(0), RowDeletion::kNoSuchRow);
    EXPECT_EQ(CountMail(1), 0);
    EXPECT_EQ(CountSavedMail(), 0);
}

}  // namespace
}  // namespace lumivex
