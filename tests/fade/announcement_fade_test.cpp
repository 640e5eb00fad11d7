#include "fade/announcement_fade.h"

#include <gtest/gtest.h>

#include "util/rounding.h"

namespace lumivex {
namespace {

std::vector<std::string> Digits(const std::string& markup) {
    std::vector<std::string> out;
    for (std::size_t at = markup.find("<Font Color=#"); at != std::string::npos;
         at = markup.find("<Font Color=#", at + 1)) {
        out.push_back(markup.substr(at + 13, 6));
    }
    return out;
}

TEST(AnnouncementMarkup, HeaderIsExact) {
    EXPECT_EQ(AnnouncementMarkup(""),
              "</u></i></b><font face=\"arial narrow\" font color=#ff0033>");
}

TEST(AnnouncementMarkup, RunsFromOneStepAboveBlackToCyan) {
    EXPECT_EQ(AnnouncementMarkup("abc"),
              std::string(kAnnouncementHeader) +
                  "<Font Color=#005555>a<Font Color=#00AAAA>b<Font Color=#00FFFF>c");
    EXPECT_EQ(AnnouncementMarkup("x"), std::string(kAnnouncementHeader) + "<Font Color=#00FFFF>x");
    EXPECT_EQ(Digits(AnnouncementMarkup("ab")), (std::vector<std::string>{"008080", "00FFFF"}));
}

TEST(AnnouncementMarkup, TenCharactersRoundHalvesToEven) {
    std::vector<std::string> expected;
    for (int v : {26, 51, 76, 102, 128, 153, 178, 204, 230, 255}) {
        expected.push_back(WebColorHex(0, v, v));
    }
    EXPECT_EQ(Digits(AnnouncementMarkup("0123456789")), expected);
}

TEST(AnnouncementMarkup, MatchesTheStepByStepRuleForEveryLengthUpTo3000) {
    std::string line;
    for (std::size_t length = 1; length <= 3000; ++length) {
        line += static_cast<char>('a' + length % 26);
        std::string expected(kAnnouncementHeader);
        const double q = 255.0 / static_cast<double>(length);
        for (std::size_t i = 1; i <= length; ++i) {
            const auto v = static_cast<int>(RoundHalfEven(static_cast<double>(i) * q));
            expected += "<Font Color=#" + WebColorHex(0, v, v) + ">" + line[i - 1];
        }
        ASSERT_EQ(AnnouncementMarkup(line), expected) << length;
    }
}

TEST(AnnouncementMarkup, CopiesHighBytesUnchanged) {
    const std::string line = "^\xB2\xAC- x";
    const auto out = AnnouncementMarkup(line);
    EXPECT_NE(out.find(">\xB2<"), std::string::npos);
    EXPECT_NE(out.find(">\xAC<"), std::string::npos);
}

}  // namespace
}  // namespace lumivex
