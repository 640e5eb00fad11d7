#include "client/mailbox/mail_sweep_rules.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(MailSweepRules, ProgressCaptions) {
    EXPECT_EQ(DuplicateMailProgressCaption(0, 1), "Now checking #0 for match with #1");
    EXPECT_EQ(DuplicateMailProgressCaption(12, 130), "Now checking #12 for match with #130");
    EXPECT_EQ(DuplicateSavedMailProgressCaption(0, 1), "Checking #0 with #1");
    EXPECT_EQ(DuplicateSavedMailProgressCaption(7, 2048), "Checking #7 with #2048");
}

TEST(MailSweepRules, SendersMatchInAnyCaseDuplicatesOnlyExactly) {
    EXPECT_TRUE(IsSender("Bob", "bOB"));
    EXPECT_TRUE(IsSender("ZO\xCB", "zo\xEB"));  // Windows-1252 letters too
    EXPECT_FALSE(IsSender("Bob ", "Bob"));
    EXPECT_TRUE(IsSender("", ""));

    EXPECT_TRUE(IsDuplicateMail({"Bob", "A"}, {"Bob", "A"}));
    EXPECT_FALSE(IsDuplicateMail({"Bob", "A"}, {"bob", "A"}));
    EXPECT_FALSE(IsDuplicateMail({"Bob", "A"}, {"Bob", "a"}));
    EXPECT_FALSE(IsDuplicateMail({"Bob", "A"}, {"Ann", "A"}));
}

}  // namespace
}  // namespace lumivex
