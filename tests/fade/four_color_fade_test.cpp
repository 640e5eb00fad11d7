#include "fade/four_color_fade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace lumivex {
namespace {

constexpr ColorValue kBlack = 0, kRed = 255, kGreen = 65280, kBlue = 16711680;

// The fade written out step by step as the rule reads: the pass-by-pass deal, the
// single-precision step, product and sum, and banker's rounding through nearbyint.
std::string ReferenceFade(const ColorValue (&colours)[4], const std::string& text, bool wavy) {
    int lengths[3] = {0, 0, 0};
    int remaining = static_cast<int>(text.size());
    do {
        for (int i = 0; i < 3 && remaining > 0; ++i) {
            ++lengths[i];
            --remaining;
        }
        if (text.empty()) break;
    } while (remaining > 0);
    if (text.empty()) lengths[0] = 1;
    std::string out;
    int counter = 0;
    int start = 0;
    const char* tags[] = {"<sup>", "</sup>", "<sub>", "</sub>"};
    for (int p = 0; p < 3; ++p) {
        const ChannelTriple a = SplitHexColor(PadHexSix(colours[p]));
        const ChannelTriple b = SplitHexColor(PadHexSix(colours[p + 1]));
        const int n = std::min<int>(lengths[p], static_cast<int>(text.size()) - start);
        if (n <= 0) continue;
        const float step[3] = {static_cast<float>((b.red - a.red) / static_cast<double>(n)),
                               static_cast<float>((b.green - a.green) / static_cast<double>(n)),
                               static_cast<float>((b.blue - a.blue) / static_cast<double>(n))};
        const int from[3] = {a.red, a.green, a.blue};
        for (int i = 1; i <= n; ++i) {
            int c[3];
            for (int k = 0; k < 3; ++k) {
                const float product = static_cast<float>(i) * step[k];
                const float sum = static_cast<float>(from[k]) + product;
                c[k] = static_cast<int>(std::nearbyint(sum));
            }
            out += "<Font Color=#" + WebColorHex(c[0], c[1], c[2]) + ">";
            if (wavy) {
                counter = counter >= 4 ? 1 : counter + 1;
                out += tags[counter - 1];
            }
            out += text[start + i - 1];
        }
        start += lengths[p];
    }
    return out;
}

TEST(FadeFourColors, TheWorkedExample) {
    EXPECT_EQ(FadeFourColors(kBlack, kRed, kGreen, kBlue, "abc", false),
              "<Font Color=#FF0000>a<Font Color=#00FF00>b<Font Color=#0000FF>c");
}

TEST(FadeFourColors, ShortTextsShowTheEndColoursOfTheirPieces) {
    EXPECT_EQ(FadeFourColors(kBlack, kRed, kGreen, kBlue, "", false), "");
    EXPECT_EQ(FadeFourColors(kBlack, kRed, kGreen, kBlue, "a", false), "<Font Color=#FF0000>a");
    EXPECT_EQ(FadeFourColors(kBlack, kRed, kGreen, kBlue, "ab", false),
              "<Font Color=#FF0000>a<Font Color=#00FF00>b");
}

TEST(FadeFourColors, EqualColoursGiveOneColour) {
    const auto out = FadeFourColors(0x336699, 0x336699, 0x336699, 0x336699, "hello!", false);
    EXPECT_EQ(out, "<Font Color=#996633>h<Font Color=#996633>e<Font Color=#996633>l"
                   "<Font Color=#996633>l<Font Color=#996633>o<Font Color=#996633>!");
}

TEST(FadeFourColors, PieceOfTwoFromZeroTo255GivesEven128) {
    // "abcd" splits 2, 1, 1: the first piece runs black to white over two characters.
    const auto out = FadeFourColors(kBlack, 16777215, 16777215, 16777215, "abcd", false);
    EXPECT_EQ(out.substr(0, 21), "<Font Color=#808080>a");
}

TEST(FadeFourColors, WavyTagsRunOnAcrossPieces) {
    const auto out = FadeFourColors(kBlack, kBlack, kBlack, kBlack, "abcde", true);
    EXPECT_EQ(out,
              "<Font Color=#000000><sup>a<Font Color=#000000></sup>b"
              "<Font Color=#000000><sub>c<Font Color=#000000></sub>d"
              "<Font Color=#000000><sup>e");
}

TEST(FadeFourColors, SystemColourReferenceFadesFromItsSplitChannels) {
    // 0x8000000F splits into red 15, green 0, blue 128, written 0F0080.
    const ColorValue button_face = static_cast<ColorValue>(0x8000000F);
    EXPECT_EQ(FadeFourColors(button_face, button_face, button_face, button_face, "ab", false),
              "<Font Color=#0F0080>a<Font Color=#0F0080>b");
}

TEST(FadeFourColors, MatchesTheStepByStepRuleOnRandomInputs) {
    std::mt19937 random(20010212);
    std::uniform_int_distribution<int> colour(0, 16777215), length(0, 200), byte(1, 255);
    for (int round = 0; round < 2000; ++round) {
        const ColorValue colours[4] = {colour(random), colour(random), colour(random),
                                       colour(random)};
        std::string text(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : text) c = static_cast<char>(byte(random));
        const bool wavy = (round % 3) == 0;
        ASSERT_EQ(FadeFourColors(colours[0], colours[1], colours[2], colours[3], text, wavy),
                  ReferenceFade(colours, text, wavy))
            << "round " << round;
    }
}

TEST(FadeFourColors, LongTextsKeepEveryCharacterInOrder) {
    const std::string text(100000, 'q');
    const auto out = FadeFourColors(kBlack, kRed, kGreen, kBlue, text, false);
    EXPECT_EQ(out.size(), text.size() * 21);
    EXPECT_EQ(out.substr(out.size() - 21), "<Font Color=#0000FF>q");
}

}  // namespace
}  // namespace lumivex
