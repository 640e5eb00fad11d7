#include "client/room/bold_initials.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(BoldInitialsLine, EveryWordStartsBold) {
    struct Case {
        const char* text;
        const char* line;
    } const cases[] = {
        {"", "<b></b>"},
        {"x", "<b>x</b>"},
        {"ab cd", "<b>a</b>b <b>c</b>d"},
        {"a   b", "<b>a</b> <b>  <b>b</b>"},  // the middle space of three adds nothing
        {" a", "<b> </b>a</b>"},
        {"a ", "<b>a</b> <b>"},
        {"\xC9t\xE9 ici", "<b>\xC9</b>t\xE9 <b>i</b>ci"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoldInitialsLine(c.text), c.line) << c.text;
    }
}

TEST(BoldInitialsLine, LongTextInLinearTime) {
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "word ";
    const std::string line = BoldInitialsLine(text);
    // Every word gains "<b>" and "</b>"; the last space opens one more "<b>".
    EXPECT_EQ(line.size(), text.size() + 200000 * 7 + 3);
    EXPECT_EQ(line.substr(line.size() - 15), "<b>w</b>ord <b>");
}

TEST(AnnouncementTexts, TheExactLinesWithTheNameLowerCased) {
    const std::string ignored = IgnoredAnnouncementText("BoB");
    EXPECT_EQ(ignored, "<~' [ bob ] xed fa shizzo my nizzo  ");
    EXPECT_EQ(ignored.size(), 6u + 3u + 27u);
    const std::string unignored = UnignoredAnnouncementText("Zo\xCB");
    EXPECT_EQ(unignored, "<~' [ zo\xEB ] unxed cuz i am feelin' frisky ");
    EXPECT_EQ(unignored.size(), 6u + 3u + 33u);
    EXPECT_EQ(BoldInitialsLine(IgnoredAnnouncementText("bob")),
              "<b><</b>~' <b>[</b> <b>b</b>ob <b>]</b> <b>x</b>ed <b>f</b>a <b>s</b>hizzo "
              "<b>m</b>y <b>n</b>izzo <b> <b>");
}

}  // namespace
}  // namespace lumivex
