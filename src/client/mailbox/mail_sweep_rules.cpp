#include "client/mailbox/mail_sweep_rules.h"

#include "util/windows1252.h"

namespace lumivex {

std::string DuplicateMailProgressCaption(int i, int j) {
    return "Now checking #" + std::to_string(i) + " for match with #" + std::to_string(j);
}

std::string DuplicateSavedMailProgressCaption(int i, int j) {
    return "Checking #" + std::to_string(i) + " with #" + std::to_string(j);
}

bool IsSender(std::string_view sender, std::string_view name) {
    return ToLower1252(sender) == ToLower1252(name);
}

bool IsDuplicateMail(const MailRow& earlier, const MailRow& later) {
    return earlier.sender == later.sender && earlier.subject == later.subject;
}

}  // namespace lumivex
