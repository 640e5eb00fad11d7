#pragma once
#include <chrono>
#include <string>

namespace lumivex {

// A date in words as the announcements write it: "mon, feb 12th, 2001".
std::string DatePhrase(std::chrono::year_month_day date);

// Today's local date in words.
std::string DatePhrase();

}  // namespace lumivex
