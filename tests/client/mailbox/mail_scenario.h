#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window_handle.h"
#include "support/practice_client_harness.h"

namespace lumivex::test_support {

// The practice client's mail commands (tests/support/README.md), for the mail tests.

// The text of a mail row as the client writes it: date, sender, subject, TAB between.
inline std::string MailRowText(const std::string& sender, const std::string& subject) {
    return "12/13/26\t" + sender + "\t" + subject;
}

// Replaces the rows of a mail list ("1" to "3": the mailbox's pages, "saved"), opening
// its window when needed; the window.
inline WindowHandle SetMailRows(PracticeClient& client, const std::string& list,
                                const std::vector<std::string>& rows) {
    std::vector<std::string> command = {"mail-rows", list};
    command.insert(command.end(), rows.begin(), rows.end());
    const auto window = client.Command(command).value_or(0);
    EXPECT_NE(window, 0) << "mail-rows " << list;
    return reinterpret_cast<WindowHandle>(window);
}

// Opens a received mail for reading; the window.
inline WindowHandle OpenReceivedMail(PracticeClient& client, const std::string& sender,
                                     const std::string& subject, const std::string& text) {
    const auto window = client.Command({"open-mail", sender, subject, text}).value_or(0);
    EXPECT_NE(window, 0) << "open-mail " << subject;
    return reinterpret_cast<WindowHandle>(window);
}

// Runs a mail command that answers 1.
inline void MailCommand(PracticeClient& client, const std::vector<std::string>& command) {
    EXPECT_EQ(client.Command(command), std::optional<std::intptr_t>(1)) << command[0];
}

// The texts of one field of every record of an event.
inline std::vector<std::string> FieldOfRecords(const PracticeClient& client,
                                               const std::string& event, const std::string& field) {
    std::vector<std::string> values;
    for (const auto& record : client.Records(event))
        values.push_back(record.Field(field));
    return values;
}

}  // namespace lumivex::test_support
