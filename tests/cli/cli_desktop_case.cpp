#include "cli_desktop_case.h"

#include <gtest/gtest.h>

#include <chrono>

namespace lumivex::test_support {
namespace {

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

std::string RecordLines(const PracticeClient& client) {
    std::string lines;
    for (const TranscriptRecord& record : client.Transcript()) lines += record.line + "\n";
    return lines;
}

}  // namespace

CliRun RunDesktopCase(PracticeClient& client, const CliDesktopCase& c) {
    SCOPED_TRACE(c.title);
    EXPECT_TRUE(client.Reset());
    if (c.arrange) c.arrange();
    CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, std::optional<unsigned long>(c.status))
        << run.err << "the client's records:\n" << RecordLines(client);
    EXPECT_EQ(WithoutCarriageReturns(run.out), c.out);
    if (c.err.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    if (c.check) c.check();
    return run;
}

void SettleClient(PracticeClient& client) {
    client.Settle();
}

std::vector<std::string> FieldValues(const PracticeClient& client, const std::string& event,
                                     const std::string& field) {
    std::vector<std::string> values;
    for (const TranscriptRecord& record : client.Records(event)) values.push_back(record.Field(field));
    return values;
}

bool WaitForEvent(const PracticeClient& client, const std::string& event) {
    return client
        .WaitForRecord([&](const TranscriptRecord& record) { return record.event == event; },
                       std::chrono::milliseconds(15000))
        .has_value();
}

}  // namespace lumivex::test_support
