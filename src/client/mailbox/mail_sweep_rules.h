#pragma once
#include <string>
#include <string_view>

#include "client/mailbox/mail_row.h"

namespace lumivex {

// The progress captions of the duplicate sweeps, i and j the numbers (from 0) of the two
// rows being compared, in decimal.
std::string DuplicateMailProgressCaption(int i, int j);       // "Now checking #i for match with #j"
std::string DuplicateSavedMailProgressCaption(int i, int j);  // "Checking #i with #j"

// Whether a row's sender is the named member: screen names are compared without regard
// to letter case (Windows-1252 lower case).
bool IsSender(std::string_view sender, std::string_view name);

// Whether `later` duplicates `earlier`: the same sender and the same subject, both
// compared exactly (letter case counts).
bool IsDuplicateMail(const MailRow& earlier, const MailRow& later);

}  // namespace lumivex
