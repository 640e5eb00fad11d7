#include "client/mailbox/mail_deletion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/mailbox/mail_scenario.h"
#include "client/mailbox/mailbox.h"
#include "client/mailbox/saved_mail.h"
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
    EXPECT_FALSE(DeleteMail(2));  // the count: nothing happens
    EXPECT_FALSE(DeleteSavedMail(-1));
    EXPECT_TRUE(DeleteMail(1));
    EXPECT_TRUE(DeleteSavedMail(0));
    EXPECT_EQ(CountMail(1), 1);
    EXPECT_EQ(ReadMailSubject(0), "a");
    EXPECT_EQ(ReadSavedMailSubject(0), "d");
    EXPECT_EQ(test_support::FieldOfRecords(client(), "mail_deleted", "list"),
              (Texts{"1", "saved"}));
    // The delete icons get sent clicks: the row has gone when the call returns.
    EXPECT_EQ(client().Arrivals({"mail_deleted"}),
              (Texts{"mail_deleted sent", "mail_deleted sent"}));
}

TEST_F(MailDeletion, ARefusedDeleteIsReported) {
    SetMailRows(client(), "1", {MailRowText("Bob", "a")});
    test_support::MailCommand(client(), {"refuse-delete", "1"});
    EXPECT_FALSE(DeleteMail(0));
    EXPECT_EQ(CountMail(1), 1);
    EXPECT_EQ(client().Records("mail_delete_refused").size(), 1u);
    EXPECT_TRUE(DeleteMail(0));  // the next press is taken
    EXPECT_EQ(client().Arrivals({"mail_deleted", "mail_delete_refused"}),
              (Texts{"mail_delete_refused sent", "mail_deleted sent"}));
}

TEST(MailDeletionWithoutClient, NothingToDelete) {
    EXPECT_FALSE(DeleteMail(0));
    EXPECT_FALSE(DeleteSavedMail(0));
}

}  // namespace
}  // namespace lumivex
