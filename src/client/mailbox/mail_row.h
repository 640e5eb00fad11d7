#pragma once
#include <string>
#include <string_view>

namespace lumivex {

// One row of a client mail list. Its text holds three fields separated by TAB: a first
// field that is never read, the sender's screen name, and the subject, which runs from
// the second TAB to the end of the text (TAB characters in it included).
struct MailRow {
    std::string sender;
    std::string subject;
    bool operator==(const MailRow&) const = default;
};

// Splits a row's text. A text with fewer than two TAB characters has no sender field:
// its sender is empty text and its whole text is the subject.
MailRow ParseMailRow(std::string_view text);

}  // namespace lumivex
