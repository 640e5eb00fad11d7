#include "client/mail/error_entry_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivex {
namespace {

const std::string kView =
    "The following errors occurred:\r\n"
    "\r\n"
    "NoSuchMember - is not a known member.\r\n"
    "Full Box - mailbox is full.\r\n"
    "no dash here   ";

TEST(ErrorEntryText, CountsTheLinesBelowTheHeading) {
    const struct {
        std::string view;
        int entries;
    } cases[] = {
        {kView, 3},
        {"heading\r\nsecond heading", 0},      // exactly the heading
        {"heading\r\nsecond heading\r\n", 1},  // a final line break counts an empty line
        {"only one line", 0},                  // less than the heading: none, not -1
        {"", 0},                               // not -2
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorEntryCountOf(c.view), c.entries) << c.view;
}

TEST(ErrorEntryText, EntriesAreNumberedFromOneBelowTheHeading) {
    EXPECT_EQ(ErrorEntryOf(kView, 1), "NoSuchMember");
    EXPECT_EQ(ErrorEntryOf(kView, 2), "Full Box");
    EXPECT_EQ(ErrorEntryOf(kView, 3), "no dash here");
    for (const int n : {4, 0, -1, -2147483647 - 1, 2147483647})
        EXPECT_EQ(ErrorEntryOf(kView, n), "") << n;  // no heading lines, nothing past the end
    EXPECT_EQ(ErrorEntryOf("heading\r\nsecond", 1), "");
}

TEST(ErrorEntryText, FrontPartOfALine) {
    const struct {
        std::string line;
        std::string front;
    } cases[] = {
        {"abc - xyz", "abc"},
        {"abc-xyz", "ab"},           // the character before the dash is the separator
        {"a b c - x - y", "a b c"},  // the first dash counts
        {"x-", ""},                  // nothing in front of the separator
        {"no dash at all  ", "no dash at all"},
        {"- dash first ", "- dash first"},
        {"-", "-"},
        {"    ", ""},
        {"", ""},
        {"Zo\xEB - gone", "Zo\xEB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorEntryFront(c.line), c.front) << c.line;
}

}  // namespace
}  // namespace lumivex
