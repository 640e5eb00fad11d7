// The im commands on a user's desktop: the message goes once, from the window the
// command opened, and the exit status tells what is known.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "chatlink/captions.h"
#include "chatlink/client_tree.h"
#include "cli_desktop_case.h"
#include "client/menus/keyword_links.h"
#include "client/menus/keywords.h"
#include "client/shared/client_classes.h"
#include "client/shared/opened_windows.h"
#include "client/shared/shared_steps.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"
#include "util/window_text.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using namespace test_support;

bool IsSendWindow(WindowHandle window) { return ReadWindowCaption(window) == "Send Instant Message"; }

class ImProgram : public PracticeClientTest {
  protected:
    // Signed on; sent windows stay (re-captioned), so a second press would send again.
    static void Me() {
        client().SignOn("Me");
        ASSERT_EQ(client().Command({"im-recaption", "1"}), std::optional<std::intptr_t>(1));
    }
    // A "Send Instant Message" window the user opened to `to` and typed `draft` into.
    static void UsersWindow(const std::string& to, const std::string& draft) {
        const auto before = OpenedWindowWatch::OfDocuments(&IsSendWindow);
        ASSERT_EQ(GoToKeyword(InstantMessageLink(to)), ActOutcome::kDone);
        const Waited<WindowHandle> window = WaitForOpenedWindow(before, WaitLimit{10000ms});
        ASSERT_FALSE(window.timed_out());
        ASSERT_TRUE(SendSetText(FirstChild(window.value, kRichTextClass), draft));
    }
    // The "Send Instant Message" windows open, as "recipient: text".
    static std::vector<std::string> SendWindows() {
        std::vector<std::string> windows;
        for (WindowHandle w = FirstDocumentWindow(); w != nullptr; w = NextDocumentWindow(w)) {
            if (IsSendWindow(w)) {
                windows.push_back(ReadControlText(FirstChild(w, kEditClass)) + ": " +
                                  ReadControlText(FirstChild(w, kRichTextClass)));
            }
        }
        return windows;
    }
    static std::vector<std::string> Sent() {
        SettleClient(client());
        std::vector<std::string> sent;
        for (const TranscriptRecord& record : client().Records("instant_message"))
            sent.push_back(record.Field("to") + ": " + record.Field("text"));
        return sent;
    }
};

TEST_F(ImProgram, OnAUsersDesktopOneMessageGoesToTheOneAskedFor) {
    const CliDesktopCase cases[] = {
        {"a window to Ann with a draft, ours opening late",
         [] {
             Me();
             UsersWindow("Ann", "draft for ann");
             ASSERT_TRUE(client().DelayOpen("im-window", 800ms));
         },
         {"im", "send", "Bob", "for bob only"}, kCliDone, "", "",
         [] {
             EXPECT_EQ(Sent(), std::vector<std::string>{"Bob: for bob only"});
             EXPECT_EQ(SendWindows(), std::vector<std::string>{"Ann: draft for ann"});
         }},
        {"a send the client is busy with past the timeout",
         [] {
             Me();
             ASSERT_TRUE(client().SlowPress("send-icon", 9000ms));
         },
         {"im", "send", "Bob", "hi", "--timeout", "1"}, kCliUnknown, "",
         "the message may still go",
         [] {
             EXPECT_TRUE(WaitForEvent(client(), "instant_message"));
             EXPECT_EQ(Sent(), std::vector<std::string>{"Bob: hi"});
         }},
        {"a switch the client is busy with past the timeout",
         [] {
             Me();
             ASSERT_TRUE(client().SlowPress("send-icon", 9000ms));
         },
         {"im", "off", "--timeout", "1"}, kCliUnknown, "", "the switch may still go",
         [] {
             EXPECT_TRUE(WaitForEvent(client(), "instant_message"));
             EXPECT_EQ(Sent(), std::vector<std::string>{"$IM_OFF: =)"});
         }},
        {"a recipient the client refuses",
         [] {
             Me();
             ASSERT_EQ(client().Command({"im-unreachable", "Gone Member"}),
                       std::optional<std::intptr_t>(1));
         },
         {"im", "send", "Gone Member", "hello"}, kCliFailed, "",
         "the client did not send the message",
         [] { EXPECT_EQ(Sent(), std::vector<std::string>{"Gone Member: hello"}); }},
    };
    for (const CliDesktopCase& c : cases) RunDesktopCase(client(), c);
}

// A reply goes into a conversation the user has open: the command names it, the answer goes
// there once, and the other conversation is left as it was.
TEST_F(ImProgram, AReplyNamesTheConversationItAnsweredIn) {
    static const auto conversations = [] {
        std::vector<std::string> shown;
        for (WindowHandle w = FirstDocumentWindow(); w != nullptr; w = NextDocumentWindow(w)) {
            if (ReadWindowCaption(w).starts_with("Instant Message From:")) {
                shown.push_back(ReadControlText(NthChild(w, kRichTextClass, 1)) + "|" +
                                ReadControlText(NthChild(w, kRichTextClass, 2)));
            }
        }
        return shown;
    };
    static const auto replies = [] {
        SettleClient(client());
        std::vector<std::string> sent;
        for (const TranscriptRecord& record : client().Records("im_reply"))
            sent.push_back(record.Field("window") + ": " + record.Field("text"));
        return sent;
    };
    static const auto two_conversations = [] {
        Me();
        ASSERT_NE(client().Command({"instant-message", "Instant Message From: Bob", "Bob", "hi"})
                      .value_or(0), 0);
        ASSERT_NE(client().Command({"instant-message", "Instant Message From: Ann", "Ann", "yo"})
                      .value_or(0), 0);
    };
    const CliDesktopCase cases[] = {
        {"two conversations open",
         two_conversations,
         {"im", "reply", "back soon"}, kCliDone, "",
         "lumivex-cli: im reply: the instant-message window \"Instant Message From: Bob\"",
         [] {
             EXPECT_EQ(replies(), std::vector<std::string>{"Instant Message From: Bob: back soon"});
             EXPECT_EQ(conversations(), (std::vector<std::string>{
                                            "Bob:\t hi\rMe:\t back soon\r|", "Ann:\t yo\r|"}));
         }},
        {"a press the client is busy with past the timeout",
         [] {
             two_conversations();
             ASSERT_TRUE(client().SlowPress("send-icon", 9000ms));
         },
         {"im", "reply", "back soon", "--timeout", "1"}, kCliUnknown, "",
         "the instant-message window \"Instant Message From: Bob\"",
         [] {
             EXPECT_TRUE(WaitForEvent(client(), "im_reply"));
             EXPECT_EQ(replies(), std::vector<std::string>{"Instant Message From: Bob: back soon"});
             EXPECT_EQ(conversations(), (std::vector<std::string>{
                                            "Bob:\t hi\rMe:\t back soon\r|", "Ann:\t yo\r|"}));
         }},
    };
    for (const CliDesktopCase& c : cases) RunDesktopCase(client(), c);
}

}  // namespace
}  // namespace lumivex
