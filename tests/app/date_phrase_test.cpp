#include "app/date_phrase.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

using namespace std::chrono;

TEST(DatePhrase, WritesWeekdayMonthDayWithSuffixAndYear) {
    struct Case {
        year_month_day date;
        const char* phrase;
    };
    const Case cases[] = {
        {2001y / February / 12d, "mon, feb 12th, 2001"},
        {2001y / February / 11d, "sun, feb 11th, 2001"},
        {2001y / February / 13d, "tues, feb 13th, 2001"},
        {2001y / March / 1d, "thurs, march 1st, 2001"},
        {2001y / April / 2d, "mon, april 2nd, 2001"},
        {2001y / May / 3d, "thurs, may 3rd, 2001"},
        {2001y / June / 21d, "thurs, june 21st, 2001"},
        {2001y / July / 22d, "sun, july 22nd, 2001"},
        {2001y / August / 23d, "thurs, aug 23rd, 2001"},
        {2001y / September / 24d, "mon, sep 24th, 2001"},
        {2001y / October / 31d, "wed, oct 31st, 2001"},
        {2001y / November / 30d, "fri, nov 30th, 2001"},
        {2026y / December / 13d, "sun, dec 13th, 2026"},
        {2000y / January / 1d, "sat, jan 1st, 2000"},
        {2024y / February / 29d, "thurs, feb 29th, 2024"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatePhrase(c.date), c.phrase);
    }
}

TEST(DatePhrase, TodayIsAWholePhrase) {
    const std::string today = DatePhrase();
    EXPECT_GE(today.size(), 16u);
    EXPECT_NE(today.find(", "), std::string::npos);
}

}  // namespace
}  // namespace lumivex
