#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/practice_client_fixture.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using ChatRoom = PracticeClientTest;

// What the system does to send a line: set the room's second "RICHCNTL", then Enter.
void TypeLine(HWND room, const std::string& line) {
    HWND conversation = ::FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
    HWND input = ::FindWindowExA(room, conversation, "RICHCNTL", nullptr);
    ASSERT_NE(input, nullptr);
    ::SendMessageA(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(line.c_str()));
    ::SendMessageA(input, WM_CHAR, 13, 0);
}

HWND Conversation(HWND room) {
    return ::FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
}
HWND Input(HWND room) {
    return ::FindWindowExA(room, Conversation(room), "RICHCNTL", nullptr);
}

TEST_F(ChatRoom, EnterSendsTheLineWithEveryHighByteIntact) {
    client().SignOn("Some Member");
    HWND room = client().OpenRoom("Town Square");
    std::string line = "<b>high:";
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        line += static_cast<char>(byte);
    TypeLine(room, line);

    const auto chats = client().Records("chat");
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats[0].Field("text"), line);
    EXPECT_EQ(chats[0].Field("sender"), "Some Member");
    EXPECT_EQ(chats[0].Field("room"), "Town Square");
    // The conversation shows the line rendered: the tag is gone, the bytes are there.
    EXPECT_EQ(TextOf(Conversation(room)), "Some Member:\t" + line.substr(3));
    EXPECT_EQ(TextOf(Input(room)), "");
}

TEST_F(ChatRoom, SetTextReplacesAndLinesFollowEachOther) {
    client().SignOn("Ann");
    HWND room = client().OpenRoom("Town Square");
    ::SendMessageA(Input(room), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("first draft"));
    TypeLine(room, "one");
    TypeLine(room, "");
    TypeLine(room, "<Font Color=#FF0000>t<Font Color=#0000FF>wo");
    std::vector<std::string> texts;
    for (const auto& record : client().Records("chat"))
        texts.push_back(record.Field("text"));
    EXPECT_THAT(texts,
                ::testing::ElementsAre("one", "", "<Font Color=#FF0000>t<Font Color=#0000FF>wo"));
    EXPECT_EQ(TextOf(Conversation(room)), "Ann:\tone\r\nAnn:\t\r\nAnn:\ttwo");
}

}  // namespace
}  // namespace lumivex::test_support
