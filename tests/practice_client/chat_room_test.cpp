/*
 * Types lines into a chat room of the practice client and compares the client's "chat" records
 * with what its conversation box shows. Own lines are recorded with their markup as typed but
 * shown rendered; lines from other members are only shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/practice_client_fixture.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using PracticeChatRoom = PracticeClientTest;

TEST_F(PracticeChatRoom, EnterSendsTheLineWithEveryHighByteIntact) {
    client().SignOn("Some Member");
    HWND room = client().OpenRoom("Town Square");
    // A bold tag followed by every byte from 0x80 to 0xFF, so that a byte lost or changed on the
    // way shows up in the record or in the display.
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
    EXPECT_EQ(TextOf(InputBox(room)), "");
}

TEST_F(PracticeChatRoom, SetTextReplacesAndLinesFollowEachOther) {
    client().SignOn("Ann");
    HWND room = client().OpenRoom("Town Square");
    ::SendMessageA(InputBox(room), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("first draft"));
    TypeLine(room, "one");
    TypeLine(room, "");
    TypeLine(room, "<Font Color=#FF0000>t<Font Color=#0000FF>wo");
    std::vector<std::string> texts;
    for (const auto& record : client().Records("chat"))
        texts.push_back(record.Field("text"));
    EXPECT_THAT(texts,
                ::testing::ElementsAre("one", "", "<Font Color=#FF0000>t<Font Color=#0000FF>wo"));
    // Lines are joined by CRLF, and the empty line still shows its sender and tab.
    EXPECT_EQ(TextOf(Conversation(room)), "Ann:\tone\r\nAnn:\t\r\nAnn:\ttwo");
}

TEST_F(PracticeChatRoom, OtherMembersLinesShowRenderedButAreNotRecorded) {
    client().SignOn("Ann");
    HWND room = client().OpenRoom("Town Square");
    ASSERT_TRUE(client().Say("", "Bob", "<font color=#00FF00>hi</font> <b>all</b>"));
    TypeLine(room, "mine");
    EXPECT_EQ(TextOf(Conversation(room)), "Bob:\thi all\r\nAnn:\tmine");
    // Only Ann's own line becomes a record; Bob's line is only displayed.
    EXPECT_EQ(client().Records("chat").size(), 1u);
    // A say aimed at a room that is not open answers 0.
    EXPECT_EQ(client().Command({"say", "No Such Room", "Bob", "x"}),
              std::optional<std::intptr_t>(0));
}

}  // namespace
}  // namespace lumivex::test_support
