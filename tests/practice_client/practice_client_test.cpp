/*
 * Starts the practice client through the harness or as a bare process and checks its start-up. It
 * covers the default desktop, options and a scenario applied before the client signals ready, and
 * the exit codes for a refused scenario and bad arguments. Windows are found from outside by class
 * and caption. Scenario and transcript files go in the temporary directory and are deleted
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/client_host.h"
#include "support/practice_client_harness.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using ::testing::ElementsAre;

// GetTempPathA gives a path ending in a backslash, so the name is appended directly; using length
// leaves the zero padding off.
std::string TempPath(const std::string& name) {
    char directory[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathA(sizeof directory, directory);
    return std::string(directory, length) + name;
}

TEST(PracticeClientStart, WithoutArgumentsItIsReadyForAPerson) {
    auto client = PracticeClient::Start({});
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(::IsWindowVisible(client->MainWindow()));
    const auto captions = DocumentCaptions();
    EXPECT_THAT(captions, ElementsAre("Welcome, Practice Pal!", "Lumivex Lounge"));
    HWND room = ::FindWindowExA(MdiArea(), nullptr, "AOL Child", "Lumivex Lounge");
    EXPECT_GE(::SendMessageA(PeopleList(room), LB_GETCOUNT, 0, 0), 3);
    // Close gives the client's exit code, 0 for a normal close.
    EXPECT_EQ(client->Close(), std::optional<int>(0));
}

TEST(PracticeClientStart, ScreenNameScenarioFileAndCommandsApplyBeforeReady) {
    const std::string scenario = TempPath("lumivex-practice-scenario-test.txt");
    {
        std::ofstream file(scenario, std::ios::binary);
        // The file mixes CRLF and LF endings and has a comment and a blank line, so the scenario
        // reader must accept all of them.
        file << "# a scenario: one command a line, fields split by TAB\r\n"
                "open-window\tNotes\t_AOL_Static\tjust notes\r\n"
                "\n"
                "open-room\tSecond Room\tBob\tAnn\n";
    }
    auto client = PracticeClient::Start(
        {"--screen-name", "Zo\xEB Q", "--scenario", scenario, "--do", "keep-input\t1"});
    ::DeleteFileA(scenario.c_str());
    ASSERT_NE(client, nullptr);
    EXPECT_THAT(DocumentCaptions(),
                ElementsAre("Welcome, Zo\xEB Q!", "Lumivex Lounge", "Notes", "Second Room"));
    HWND room = ::FindWindowExA(MdiArea(), nullptr, "AOL Child", "Second Room");
    // With keep-input set to 1, the typed text stays in the input box after the line is sent.
    TypeLine(room, "kept");
    EXPECT_EQ(TextOf(InputBox(room)), "kept");
    EXPECT_EQ(client->Records("chat").at(0).Field("sender"), "Zo\xEB Q");
}

TEST(PracticeClientStart, ARefusedScenarioCommandEndsTheClientBeforeReady) {
    const std::string transcript = TempPath("lumivex-practice-refused-test.jsonl");
    ::DeleteFileA(transcript.c_str());
    std::string error;
    auto host = StartClientProcess({"--empty", "--transcript", transcript, "--ready-event",
                                    "lumivex-practice-refused-test", "--do", "open-room"},
                                   &error);
    ASSERT_NE(host, nullptr) << error;
    // open-room without its fields is refused, and the process ends before setting the event, so
    // WaitReady returns false.
    EXPECT_FALSE(host->WaitReady("lumivex-practice-refused-test", std::chrono::seconds(20)));
    // Exit code 4 marks a refused scenario command.
    EXPECT_EQ(host->WaitEnd(std::chrono::seconds(10)), std::optional<int>(4));
    std::ifstream file(transcript);
    std::string line;
    std::getline(file, line);
    // The refusal must be the first line of the transcript.
    EXPECT_THAT(line,
                ::testing::HasSubstr("\"event\":\"scenario_failed\",\"command\":\"open-room\""));
    file.close();
    ::DeleteFileA(transcript.c_str());
}

TEST(PracticeClientStart, BadArgumentsEndTheProgramWithItsCode) {
    std::string error;
    auto host = StartClientProcess({"--transcript"}, &error);
    ASSERT_NE(host, nullptr) << error;
    // The program shows the usage in a message box; close it as a person would.
    HWND box = nullptr;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (box == nullptr && std::chrono::steady_clock::now() < deadline) {
        // Polls up to ten seconds for the message box, found by the dialog class #32770 and its
        // caption.
        box = ::FindWindowA("#32770", "Practice client");
        ::Sleep(10);
    }
    ASSERT_NE(box, nullptr);
    ::PostMessageA(box, WM_CLOSE, 0, 0);
    // Exit code 64 marks bad arguments.
    EXPECT_EQ(host->WaitEnd(std::chrono::seconds(10)), std::optional<int>(64));
}

}  // namespace
}  // namespace lumivex::test_support
