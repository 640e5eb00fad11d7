#include "fade/library/win32/fade_deliveries.h"

#include <gtest/gtest.h>

#include "chatlink/chat_room.h"
#include "fade/library/preset_fades.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"
#include "util/window_text.h"

namespace lumivex {
namespace {

class FadeDeliveries : public test_support::PracticeClientTest {
  protected:
    void SetUp() override {
        test_support::PracticeClientTest::SetUp();
        client().SignOn("Some Member");
        room_ = client().OpenRoom("Town Square", {"Some Member"});
        ASSERT_NE(room_, nullptr);
    }
    std::vector<std::string> SentLines() {
        std::vector<std::string> lines;
        for (const auto& record : client().Records("chat"))
            lines.push_back(record.Field("text"));
        return lines;
    }
    std::string InputBoxText() { return ReadControlText(ChatInputBox(room_)); }
    WindowHandle room_ = nullptr;
};

TEST_F(FadeDeliveries, PresetsGoOutAsTheirRowsSay) {
    SendSetText(ChatInputBox(room_), "half typed");
    struct Case {
        int row;
        const char* text;
        const char* sent;
    };
    const Case cases[] = {
        {3, "ab", "<Font Color=#008000>a<Font Color=#00FF00>b"},  // SendChatLine
        {36, "abcd",
         "<b><Font Color=#800000>a<Font Color=#FF0000>b<Font Color=#800000>c"
         "<Font Color=#000000>d</b>"},          // SendBoldChatLine
        {4, "", "<b></b>"},                     // the empty bold pair
        {25, "a", "<B><Font Color=#000000>a"},  // SendChatLineKeepInput
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        const auto result = PresetFade(c.row, c.text);
        EXPECT_EQ(result.value, ChatLineOutcome::kSent) << c.row;
        EXPECT_FALSE(result.timed_out()) << c.row;
        expected.push_back(c.sent);
    }
    EXPECT_EQ(SentLines(), expected);
    // SendChatLine replaced the half-typed text; the input-keeping rows then kept it empty.
    EXPECT_EQ(InputBoxText(), "");
}

TEST_F(FadeDeliveries, InputKeepingPresetLeavesTheUsersInput) {
    SendSetText(ChatInputBox(room_), "hel");
    EXPECT_EQ(PresetFade(57, "xy").value, ChatLineOutcome::kSent);
    EXPECT_EQ(PresetFade(60, "xy").value, ChatLineOutcome::kSent);
    ASSERT_EQ(SentLines().size(), 2u);
    EXPECT_EQ(SentLines()[0], BuildPresetFade(57, "xy")->markup);
    EXPECT_EQ(SentLines()[1], "<b>" + BuildPresetFade(60, "xy")->markup + "</b>");
    EXPECT_EQ(InputBoxText(), "hel");
}

TEST_F(FadeDeliveries, RowsWithoutDeliveryAndUnknownRowsSendNothing) {
    for (const int row : {1, 2, 33, 34, 35, 0, 64}) {
        EXPECT_EQ(PresetFade(row, "quiet").value, ChatLineOutcome::kNotTaken) << row;
    }
    for (const int row : {4, 5, 8}) {
        EXPECT_EQ(TwoToneFade(row, "quiet").value, ChatLineOutcome::kNotTaken) << row;
    }
    EXPECT_EQ(TwoToneFade(7, "quiet", "not hex").value, ChatLineOutcome::kNotTaken);
    EXPECT_TRUE(client().Records("chat").empty());
}

TEST_F(FadeDeliveries, PalettesAndTwoTonesReachTheRoom) {
    EXPECT_TRUE(PaletteFade(Palette::kGrey, "abc"));
    EXPECT_TRUE(PaletteFade(Palette::kRed, ""));
    EXPECT_EQ(TwoToneFade(3, "abcdef").value, ChatLineOutcome::kSent);
    EXPECT_EQ(TwoToneFade(6, "").value, ChatLineOutcome::kSent);
    EXPECT_EQ(TwoToneFade(7, "", "00FF00").value, ChatLineOutcome::kSent);
    EXPECT_EQ(SentLines(), (std::vector<std::string>{
                               BuildPaletteFade(Palette::kGrey, "abc"), "",
                               BuildTwoToneFade(3, "abcdef")->markup, "<b></b>",
                               "</u></i></b><font face=\"arial narrow\" font color=#ff0033>"
                               "<font color=#00FF00>"}));
}

// The wave is only returned; the fixed line is posted, and what became of it is told, so
// a caller with no room open does not take the post for done.
TEST_F(FadeDeliveries, WavyTextPostsOnlyItsFixedLineAndSaysWhatBecameOfIt) {
    const std::string fixed = "</u></i></b><font face=\"arial narrow\" font color=#ff0033>(p$)";
    struct Case {
        const char* name;
        bool room_open;
        ChatLineOutcome posted;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"room open", true, ChatLineOutcome::kSent, {fixed}},
        {"no room", false, ChatLineOutcome::kNoRoom, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client().Reset();
        if (c.room_open) {
            ASSERT_NE(client().OpenRoom("Town Square", {}), nullptr);
        }
        const WavyTextResult result = WavyText("abcde");
        EXPECT_EQ(result.wave, "<sup>a</sup>b<sub>c</sub>d<sup>e</sup><sub></sub>");
        EXPECT_EQ(result.posted, c.posted);
        EXPECT_EQ(SentLines(), c.said);
    }
}

}  // namespace
}  // namespace lumivex
