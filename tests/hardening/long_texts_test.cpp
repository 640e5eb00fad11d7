// Every fade builder and every text operation on texts of 0, 1, 32,767, 32,768 and
// 1,000,000 characters: none may crash, stop at a 16-bit length, or drop or repeat part
// of the text. How their cost grows with the length is measured by bench/growth_bench.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "fade/announcement_fade.h"
#include "fade/four_color_fade.h"
#include "fade/library/fixed_count_fades.h"
#include "fade/library/in_memory_rich_text_box.h"
#include "fade/library/many_color_fade.h"
#include "fade/library/palette_fades.h"
#include "fade/library/preset_fades.h"
#include "fade/library/replace_all_exact.h"
#include "fade/library/rich_text_markup.h"
#include "fade/library/two_tone_fades.h"
#include "text/text_operations.h"

namespace lumivex {
namespace {

// Text that gives every operation work: line art, every kind of line break, brackets,
// quotes, high bytes, letters.
std::string PlainText(std::size_t length) {
    static const std::string piece =
        "Ab \xAF\xAF\xAF\xAF\xAF\xAF\xAF ___ |   a   | /x\\ (y) [z] {w} <v> \xAB\xBB\x8B\x9B"
        " ;:,'`\xB4\x91\x92\x88\xB8\x84\" it's\r\nok.\r\n\n\r      |\xAF\xAF\xA6";
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    text.resize(length);
    return text;
}

// Chat markup for the rich-text reader: every tag it knows, and some it drops.
std::string MarkupText(std::size_t length) {
    static const std::string piece =
        "<b>bo<u>ld</u></b> <Font Color=#FF0033>red<i> it<s>al</s></i> <FONT COLOR=#3366ff>x"
        "<font face=\"Arial Narrow\">face</font><sup>up</sup><br> plain \xE9 text ";
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    text.resize(length);
    return text;
}

struct Case {
    std::string name;
    std::string (*input)(std::size_t length);
    std::function<std::string(std::string_view)> run;
};

std::string Markup(std::optional<DeliverableLine> line) {
    EXPECT_TRUE(line.has_value());
    return line ? std::move(line->markup) : std::string();
}

std::vector<Case> AllCases() {
    constexpr std::array<ColorValue, 7> seven = {0x3300FF, 0x0099FF, 0x33CC33, 0xFF6633,
                                                 0xCC00CC, 0x00FFFF, 0xFFFFFF};
    const ColorValue c[10] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000,
                              0x808080, 0x3366FF, 0xFF0033, 0x33CC33, 0xFF9900};
    std::vector<Case> cases = {
        {"FadeFourColors", PlainText,
         [=](std::string_view t) { return FadeFourColors(c[0], c[1], c[2], c[3], t, false); }},
        {"FadeFourColors wavy", PlainText,
         [=](std::string_view t) { return FadeFourColors(c[0], c[1], c[2], c[3], t, true); }},
        {"AnnouncementMarkup", PlainText, [](std::string_view t) { return AnnouncementMarkup(t); }},
        {"FadeManyColors 7 wavy", PlainText,
         [=](std::string_view t) { return FadeManyColors(7, seven, t, true); }},
        {"FadeManyColors 1", PlainText,
         [=](std::string_view t) { return FadeManyColors(1, seven, t, false); }},
        {"FadeTwoColors", PlainText,
         [=](std::string_view t) { return FadeTwoColors(c[0], c[1], t, false); }},
        {"FadeThreeColors", PlainText,
         [=](std::string_view t) { return FadeThreeColors(c[0], c[1], c[2], t, true); }},
        {"FadeFiveColors", PlainText,
         [=](std::string_view t) {
             return FadeFiveColors(c[0], c[1], c[2], c[3], c[4], t, false);
         }},
        {"FadeTenColors", PlainText,
         [=](std::string_view t) {
             return FadeTenColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], t,
                                  false);
         }},
        {"BuildWavyText", PlainText, [](std::string_view t) { return BuildWavyText(t); }},
        {"ReplaceAllExact", PlainText,
         [](std::string_view t) { return ReplaceAllExact(t, "a", "<b>a</b>"); }},
        {"MarkupToRichText", MarkupText,
         [](std::string_view t) {
             InMemoryRichTextBox box;
             MarkupToRichText(box, t);
             return box.Text();
         }},
    };
    for (int row = 1; row <= kPresetCount; ++row) {
        cases.push_back({"preset " + std::to_string(row), PlainText,
                         [row](std::string_view t) { return Markup(BuildPresetFade(row, t)); }});
    }
    for (const char* name : {"yellow", "red", "grey", "blue", "green"}) {
        const Palette palette = *PaletteNamed(name);
        cases.push_back({std::string("palette ") + name, PlainText,
                         [palette](std::string_view t) { return BuildPaletteFade(palette, t); }});
    }
    for (int row = 1; row <= kTwoToneCount; ++row) {
        cases.push_back({"two-tone " + std::to_string(row), PlainText,
                         [row](std::string_view t) { return Markup(BuildTwoToneFade(row, t)); }});
    }
    for (const TextOperation& operation : TextOperations()) {
        cases.push_back({"text operation " + std::string(operation.name), PlainText,
                         [&operation](std::string_view t) {
                             const std::vector<std::string> arguments = {"a", "aa"};
                             return operation.run(t, arguments);
                         }});
    }
    return cases;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class LongTexts : public ::testing::TestWithParam<Case> {};

constexpr std::array<std::size_t, 5> kLengths = {0, 1, 32767, 32768, 1000000};
constexpr std::size_t kReferenceLength = 1000;

// The output's size must grow with the text as it does from 0 to 1,000 characters: a
// builder that stops at 32,767 characters, or drops or repeats part of the text, falls
// outside. Groups (palettes write eighteen tags, two-tone rows four characters at a
// time) and the text's period allow a little slack.
TEST_P(LongTexts, OutputGrowsInProportionToTheText) {
    const Case& c = GetParam();
    const double empty = static_cast<double>(c.run(c.input(0)).size());
    const double per_character =
        (static_cast<double>(c.run(c.input(kReferenceLength)).size()) - empty) / kReferenceLength;
    for (const std::size_t length : kLengths) {
        const double size = static_cast<double>(c.run(c.input(length)).size());
        const double expected = empty + per_character * static_cast<double>(length);
        EXPECT_NEAR(size, expected, 0.02 * expected + 1000.0)
            << c.name << " on " << length << " characters";
    }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char ch : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryBuilderAndOperation, LongTexts, ::testing::ValuesIn(AllCases()),
                         CaseName);

}  // namespace
}  // namespace lumivex
