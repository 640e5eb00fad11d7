#include "client/mailbox/mail_row.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivex {
namespace {

TEST(MailRow, FieldsAreSeparatedByTheFirstTwoTabs) {
    const struct {
        std::string text;
        MailRow row;
    } cases[] = {
        {"12/13\tBob\tHello", {"Bob", "Hello"}},
        {"12/13\tBob\tRe:\tHello\t", {"Bob", "Re:\tHello\t"}},  // later TABs stay in the subject
        {"\t\t", {"", ""}},
        {"12/13\t\tNo sender", {"", "No sender"}},
        {"12/13\tZo\xEB\t\xE9t\xE9", {"Zo\xEB", "\xE9t\xE9"}},
        // Fewer than two TABs: no sender field, the whole text is the subject.
        {"no tab at all", {"", "no tab at all"}},
        {"12/13\tBob", {"", "12/13\tBob"}},
        {"", {"", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseMailRow(c.text), c.row) << c.text;
}

}  // namespace
}  // namespace lumivex
