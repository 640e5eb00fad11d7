/*
 * Turns a calendar date into the lower-case words the announcements use. Weekday and month words
 * come from fixed tables and the day gets an ordinal suffix; the no-argument form reads today's
 * local date and passes it through the same formatter.
 */
#include "app/date_phrase.h"

#include <array>
#include <ctime>
#include <string_view>

namespace lumivex {
namespace {

constexpr std::array<std::string_view, 12> kMonthWords = {
    "jan", "feb", "march", "april", "may", "june", "july", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<std::string_view, 7> kWeekdayWords = {"sun",   "mon", "tues", "wed",
                                                           "thurs", "fri", "sat"};

// 11, 12 and 13 fall to the default, giving "11th", "12th" and "13th" rather than "st", "nd" or
// "rd".
std::string_view DaySuffix(unsigned day) {
    switch (day) {
        case 1: case 21: case 31: return "st";
        case 2: case 22: return "nd";
        case 3: case 23: return "rd";
        default: return "th";
    }
}

}  // namespace

std::string DatePhrase(std::chrono::year_month_day date) {
    const std::chrono::weekday weekday{std::chrono::sys_days{date}};
    const unsigned day = static_cast<unsigned>(date.day());
    std::string out;
    // c_encoding numbers Sunday as 0, which matches the order of kWeekdayWords.
    out += kWeekdayWords[weekday.c_encoding()];
    out += ", ";
    // Months count from 1, so February (2) reads index 1, "feb".
    out += kMonthWords[static_cast<unsigned>(date.month()) - 1];
    out += ' ';
    out += std::to_string(day);
    out += DaySuffix(day);
    out += ", ";
    out += std::to_string(static_cast<int>(date.year()));
    return out;
}

std::string DatePhrase() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // tm_year counts from 1900 and tm_mon from 0, so 101 and 1 become 2001 and February.
    return DatePhrase(std::chrono::year{local->tm_year + 1900} /
                      std::chrono::month{static_cast<unsigned>(local->tm_mon + 1)} /
                      std::chrono::day{static_cast<unsigned>(local->tm_mday)});
}

}  // namespace lumivex
