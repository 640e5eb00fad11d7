#include "text/line_transforms.h"

#include <gtest/gtest.h>

#include <string>

#include "text/text_primitives.h"
#include "util/message_pump_hook.h"

namespace lumivex {
namespace {

TEST(WalkLines, GivesTheLinesOfTheTextWithCrLfAppended) {
    const std::string texts[] = {"", "a", "a\r\nb", "a\nb", "a\r\n", "\r\n\r\n", "x\ry\r\n\nz"};
    for (const std::string& text : texts) {
        const std::string walked = text + "\r\n";
        const auto lines = WalkLines(text);
        ASSERT_EQ(static_cast<std::int32_t>(lines.size()), CountLines(walked)) << text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i], LineOfText(walked, static_cast<std::int32_t>(i + 1))) << text;
        }
        EXPECT_EQ(lines.back(), "");
    }
}

// Every transform as text in, text out.
using Transform = std::string (*)(std::string);

struct TransformCase {
    const char* name;
    Transform transform;
    std::string text;
    std::string expected;
};

std::string Double(std::string t) {
    return DoubleLettersByLine(t);
}
std::string Indent(std::string t) {
    return IndentLines(t);
}
std::string Drop(std::string t) {
    return DropFirstLetters(t);
}
std::string Mirror(std::string t) {
    return MirrorText(t);
}
std::string UpsideDown(std::string t) {
    return UpsideDownText(t);
}

const TransformCase kTransformCases[] = {
    {"DoubleLettersByLine", Double, "ab\r\nc", "aabb\r\ncc"},
    {"DoubleLettersByLine", Double, "ab\r\n", "aabb\r\n"},  // the empty last line stays
    {"DoubleLettersByLine", Double, "a\nb", "aabb"},        // LF alone is dropped
    {"DoubleLettersByLine", Double, "a\rb", "aa\r\nbb"},    // CR alone becomes CR LF
    {"DoubleLettersByLine", Double, "", ""},

    {"IndentLines", Indent, "a\r\nb", " a\r\n b"},
    {"IndentLines", Indent, "a\r\n", " a\r\n "},
    {"IndentLines", Indent, "a\nb", " ab"},
    {"IndentLines", Indent, "", " "},

    {"DropFirstLetters", Drop, " ab\r\n cd", "ab\r\ncd"},
    {"DropFirstLetters", Drop, "a\r\n\r\nbc", "\r\n\r\nc"},  // an empty line stays empty
    {"DropFirstLetters", Drop, "", ""},

    {"MirrorText", Mirror, "(ab/", "\\ba)"},
    {"MirrorText", Mirror, "<a> [b]\r\nc{d}", "[b] <a>\r\n{d}c"},
    {"MirrorText", Mirror, "abc", "cba"},
    {"MirrorText", Mirror, "\x8Bx\xAB", "\xBBx\x9B"},  // angle quotation marks
    {"MirrorText", Mirror, "", ""},

    {"UpsideDownText", UpsideDown, "a,b\r\nc_d",
     "c\xAF"
     "d\r\na'b"},
    {"UpsideDownText", UpsideDown, "it's\r\nok.", "ok\xB4\r\nit,s"},
    {"UpsideDownText", UpsideDown, "''", ","},  // two commas made one
    {"UpsideDownText", UpsideDown, "abc", "abc"},
    {"UpsideDownText", UpsideDown, "a\r\nb\r\nc", "c\r\nb\r\na"},
    {"UpsideDownText", UpsideDown, "a\r\n", "\r\na"},  // the empty last line goes on top
    // The steps in order: the full stop that the left quotation mark becomes is not
    // turned into an acute accent, as that exchange came before.
    {"UpsideDownText", UpsideDown, "/\xAF`\x91\x92\x88\x84", "\\_,.,\xB8\""},
    {"UpsideDownText", UpsideDown, "", ""},
};

TEST(LineTransforms, WalkTheLinesAndCutTheEnd) {
    for (const auto& c : kTransformCases) {
        EXPECT_EQ(c.transform(c.text), c.expected) << c.name << " of " << c.text;
    }
}

TEST(LineTransforms, InPlaceOperationsChangeTheCallersText) {
    std::string indented = "a\r\nb";
    EXPECT_EQ(IndentLines(indented), " a\r\n b");
    EXPECT_EQ(indented, " a\r\n b");
    std::string dropped = " a";
    EXPECT_EQ(DropFirstLetters(dropped), "a");
    EXPECT_EQ(dropped, "a");
    std::string turned = "a\r\nb";
    EXPECT_EQ(UpsideDownText(turned), "b\r\na");
    EXPECT_EQ(turned, "b\r\na");
}

TEST(LineTransforms, IndentThenDropGivesTheTextBackWithCrLfBreaks) {
    const std::pair<std::string, std::string> cases[] = {
        {"ab\r\ncd", "ab\r\ncd"},
        {"x\ry", "x\r\ny"},        // CR alone comes back as CR LF
        {"a\nb\r\nc", "ab\r\nc"},  // LF alone is gone
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        std::string t = text;
        IndentLines(t);
        EXPECT_EQ(DropFirstLetters(t), expected) << text;
    }
}

int transform_pumps = 0;
void CountTransformPump() {
    ++transform_pumps;
}

int PumpsDuring(Transform transform, const std::string& text) {
    transform_pumps = 0;
    InstallMessagePump(&CountTransformPump);
    transform(text);
    InstallMessagePump(nullptr);
    return transform_pumps;
}

TEST(LineTransforms, IndentAndUpsideDownProcessPendingMessagesThrottled) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += "line\r\n";
    }
    for (const Transform pumping : {Indent, UpsideDown}) {
        const int count = PumpsDuring(pumping, text);
        EXPECT_GT(count, 1);
        EXPECT_LT(count, 1000);
    }
    for (const Transform quiet : {Double, Drop, Mirror}) {
        EXPECT_EQ(PumpsDuring(quiet, text), 0);
    }
}

}  // namespace
}  // namespace lumivex
