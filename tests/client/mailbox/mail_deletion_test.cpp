#include "client/mailbox/mail_deletion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "client/mailbox/mail_scenario.h"
#include "client/mailbox/mailbox.h"
#include "client/mailbox/saved_mail.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using test_support::MailRowText;
using test_support::PracticeClientTest;
using test_support::SetMailRows;
using Texts = std::vector<std::string>;

class MailDeletion : public PracticeClientTest {};

TEST_F(MailDeletion, TheSelectedRowGoesFromEitherList) {
    SetMailRows(client(), "1", {MailRowText("Bob", "a"), MailRowText("Ann", "b")});
    SetMailRows(client(), "saved", {MailRowText("Cy", "c"), MailRowText("Dee", "d")});
    EXPECT_EQ(DeleteMail(2), PressOutcome::kNotDone);  // the count: nothing happens
    EXPECT_EQ(DeleteSavedMail(-1), PressOutcome::kNotDone);
    EXPECT_EQ(DeleteMail(1), PressOutcome::kDone);
    EXPECT_EQ(DeleteSavedMail(0), PressOutcome::kDone);
    EXPECT_EQ(CountMail(1), 1);
    EXPECT_EQ(ReadMailSubject(0), "a");
    EXPECT_EQ(ReadSavedMailSubject(0), "d");
    EXPECT_EQ(test_support::FieldOfRecords(client(), "mail_deleted", "list"),
              (Texts{"1", "saved"}));
    // The delete icons get sent clicks: the row has gone when the call returns.
    EXPECT_EQ(client().Arrivals({"mail_deleted"}),
              (Texts{"mail_deleted sent", "mail_deleted sent"}));
}

// A client busy with the delete icon past the send bound: the row goes once and the
// delete is done; a click still unanswered at the limit is unknown and not repeated.
TEST_F(MailDeletion, ABusyClientDeletesTheRowOnce) {
    const auto old_bound = SendBound();
    SetSendBound(std::chrono::milliseconds(500));
    SetMailRows(client(), "1", {MailRowText("Bob", "a"), MailRowText("Ann", "b"),
                                MailRowText("Cy", "c")});
    ASSERT_TRUE(client().SlowPress("delete-icon", std::chrono::milliseconds(2000)));
    EXPECT_EQ(DeleteMail(0, WaitLimit{std::chrono::seconds(30)}), PressOutcome::kDone);
    ASSERT_TRUE(client().SlowPress("delete-icon", std::chrono::milliseconds(3000)));
    EXPECT_EQ(DeleteMail(0, WaitLimit{std::chrono::milliseconds(300)}), PressOutcome::kUnknown);
    SetSendBound(old_bound);
    ASSERT_TRUE(client().WaitForRecord(
        [](const auto&) { return client().Records("mail_deleted").size() >= 2; },
        std::chrono::seconds(30)));
    EXPECT_EQ(client().Records("mail_deleted").size(), 2u);  // one row for each press
    EXPECT_EQ(CountMail(1), 1);
    EXPECT_EQ(ReadMailSubject(0), "c");
}

TEST_F(MailDeletion, ARefusedDeleteIsReported) {
    SetMailRows(client(), "1", {MailRowText("Bob", "a")});
    test_support::MailCommand(client(), {"refuse-delete", "1"});
    EXPECT_EQ(DeleteMail(0), PressOutcome::kNotDone);
    EXPECT_EQ(CountMail(1), 1);
    EXPECT_EQ(client().Records("mail_delete_refused").size(), 1u);
    EXPECT_EQ(DeleteMail(0), PressOutcome::kDone);  // the next press is taken
    EXPECT_EQ(client().Arrivals({"mail_deleted", "mail_delete_refused"}),
              (Texts{"mail_delete_refused sent", "mail_deleted sent"}));
}

TEST(MailDeletionWithoutClient, NothingToDelete) {
    EXPECT_EQ(DeleteMail(0), PressOutcome::kNotDone);
    EXPECT_EQ(DeleteSavedMail(0), PressOutcome::kNotDone);
}

}  // namespace
}  // namespace lumivex
