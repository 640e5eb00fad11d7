#include "app/send_line.h"

#include <gtest/gtest.h>

#include "fade/four_color_fade.h"

namespace lumivex {
namespace {

constexpr ColorValue kButtonFaceReference = static_cast<ColorValue>(0x8000000F);

TEST(BuildSendLine, WrapsTheFourColourFadeInTheStylesTags) {
    const PreviewColors colors{0x0000FF, 0x00FF00, 0xFF0000, 0x123456};
    const FadedText faded = FadeFourColors(0x0000FF, 0x00FF00, 0xFF0000, 0x123456, "hi", false);
    EXPECT_EQ(BuildSendLine(TextStyle::kBold, colors, "hi"), "<b>" + faded + "</b>");
    EXPECT_EQ(BuildSendLine(TextStyle::kNormal, colors, "hi"), faded);
    EXPECT_EQ(BuildSendLine(TextStyle::kStrike, colors, "hi"), "<s>" + faded + "</s>");
    // Never the wavy form.
    EXPECT_EQ(BuildSendLine(TextStyle::kItalic, colors, "hi").find("<sup>"), std::string::npos);
}

TEST(BuildSendLine, AnEmptyTextSendsJustTheTags) {
    const PreviewColors colors{0, 0, 0, 0};
    EXPECT_EQ(BuildSendLine(TextStyle::kUnderline, colors, ""), "<u></u>");
    EXPECT_EQ(BuildSendLine(TextStyle::kNormal, colors, ""), "");
}

TEST(BuildSendLine, UntouchedPreviewsFadeFromTheButtonFaceReference) {
    // 0x8000000F is written "8000000F": red from "0F", green from "00", blue from "80".
    const PreviewColors untouched{kButtonFaceReference, kButtonFaceReference, kButtonFaceReference,
                                  kButtonFaceReference};
    EXPECT_EQ(BuildSendLine(TextStyle::kBold, untouched, "ab"),
              "<b><Font Color=#0F0080>a<Font Color=#0F0080>b</b>");
}

TEST(BuildSendLine, KeepsEveryByteOfTheText) {
    const PreviewColors colors{0, 0xFFFFFF, 0, 0xFFFFFF};
    const std::string text = "a\xB2\xAC\xFF<b>";
    const std::string line = BuildSendLine(TextStyle::kNormal, colors, text);
    // Every character comes after its own 20-character tag "<Font Color=#RRGGBB>".
    std::string characters;
    for (std::size_t at = 0; at + 20 < line.size(); at += 21) {
        ASSERT_EQ(line.compare(at, 13, "<Font Color=#"), 0) << line;
        characters += line[at + 20];
    }
    EXPECT_EQ(characters, text);
}

// Only the text sent leaves the box; what the user typed during a slow send stays.
TEST(SentTextIn, FindsTheTextSentAtEitherEndOrNowhere) {
    struct Case {
        const char* sent;
        const char* now;
        std::optional<TextSpan> span;
    };
    const Case cases[] = {
        {"hello", "hello", TextSpan{0, 5}},            // nothing typed meanwhile
        {"hello", "hello and more", TextSpan{0, 5}},   // typed behind it
        {"hello", "more hello", TextSpan{5, 5}},       // typed in front of it
        {"hello", "hello hello", TextSpan{0, 5}},      // the start wins
        {"hello", "help", std::nullopt},               // the text sent was changed
        {"hello", "", std::nullopt},                   // emptied by the user
        {"hello", "he llo", std::nullopt},             // typed inside it
        {"", "typed meanwhile", TextSpan{0, 0}},        // nothing was sent to take out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SentTextIn(c.sent, c.now), c.span) << c.sent << " in " << c.now;
    }
}

}  // namespace
}  // namespace lumivex
