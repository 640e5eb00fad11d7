// The segmentation beside ICU's character break iterator, a library kept by others, on
// random text rich in what makes clusters hard: emoji sequences, flags, skin tones,
// keycaps, combining and spacing marks, prepended marks, Hangul jamo, CR LF, controls,
// and bytes that are not UTF-8 (each bad sequence one U+FFFD for both).
#include "util/grapheme_clusters.h"

#include <gtest/gtest.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "util/utf8.h"

namespace lumivex {
namespace {

std::vector<std::size_t> IcuBoundaries(UBreakIterator* iterator, const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    ubrk_setUText(iterator, utext, &status);
    std::vector<std::size_t> boundaries;
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    if (U_SUCCESS(status)) {
        for (int32_t at = ubrk_first(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) {
            boundaries.push_back(static_cast<std::size_t>(at));  // UTF-8 text: byte offsets
        }
    }
    utext_close(utext);
    if (text.empty()) boundaries.clear();  // ICU reports 0 for empty text; there is none
    return boundaries;
}

// Code points grouped by what they do in a cluster; a random string draws pieces from all
// of them.
const std::vector<char32_t> kPieces[] = {
    {U'a', U'Z', U'0', U'1', U'#', U'*', U' ', U'!'},                   // ASCII
    {U'\r', U'\n', U'\t', 0x7F, 0x85, 0xAD, 0x200B, 0x2028, 0xE0001},   // controls
    {0x301, 0x308, 0x323, 0x20E3, 0xFE0F, 0xFE0E, 0x200C, 0x1F3FB,      // extenders
     0x1F3FD, 0x1F3FF, 0xE0067, 0xE007F, 0x0E31, 0x093C},
    {0x200D},                                                            // zwj
    {0x1F468, 0x1F469, 0x1F467, 0x1F466, 0x1F600, 0x1F44D, 0x2764,       // pictographic
     0x1F3F4, 0x1F308, 0x26A7, 0x1F4BB, 0xA9, 0x1FFFD},
    {0x1F1EB, 0x1F1F7, 0x1F1E9, 0x1F1EA, 0x1F1FA, 0x1F1F8},             // regional indicators
    {0x0600, 0x0605, 0x06DD, 0x110BD, 0x0D4E},                           // prepend
    {0x0903, 0x093E, 0x093F, 0x0E33, 0x1B44},                            // spacing marks
    {0x1100, 0x1112, 0x1161, 0x1175, 0x11A8, 0x11C2, 0xAC00, 0xAC01,     // hangul
     0xD7A3, 0xB098},
    {0xE9, 0x142, 0x159, 0x131, 0x3B1, 0x436, 0x4E2D, 0x65E5, 0x3042,    // letters
     0x627, 0x5D0, 0x915, 0x937, 0x2605, 0x300E, 0x1D04},
};

// ICU (since 72) already joins consonants across a virama, a rule Unicode adopted only in
// 15.1; in 15.0, which Unicode's own test file holds us to, a virama ends its cluster. The
// random text leaves out the viramas of that rule so the comparison is of 15.0's rules.
bool IsViramaIcuJoinsAfter(char32_t code_point) {
    constexpr char32_t kViramas[] = {0x094D, 0x09CD, 0x0ACD, 0x0B4D, 0x0C4D, 0x0D4D};
    for (const char32_t virama : kViramas) {
        if (code_point == virama) return true;
    }
    return false;
}

class RandomText {
public:
    explicit RandomText(std::uint32_t seed) : engine_(seed) {}

    std::string Next() {
        std::string text;
        const int pieces = Pick(1, 24);
        for (int i = 0; i < pieces; ++i) {
            const int kind = Pick(0, 12);
            if (kind == 12) {
                AppendIllFormed(text);
            } else if (kind == 11) {
                // Any scalar value at all, for what the lists above forget.
                char32_t any;
                do {
                    any = static_cast<char32_t>(Pick(0, 0x10FFFF));
                } while (!IsUnicodeScalarValue(any) || IsViramaIcuJoinsAfter(any));
                AppendUtf8(any, text);
            } else if (kind == 10) {
                AppendSequence(text);
            } else {
                const auto& list = kPieces[kind];
                AppendUtf8(list[Pick(0, static_cast<int>(list.size()) - 1)], text);
            }
        }
        return text;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

    // Bytes that are not UTF-8: a stray or cut sequence, an overlong form, a surrogate.
    void AppendIllFormed(std::string& text) {
        static const std::vector<std::string> kBad = {
            "\x80", "\xBF", "\xC0\x80", "\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xED\xA0\x80",
            "\xF4\x90\x80\x80", "\xFF", "\xE0\x80\x80"};
        text += kBad[Pick(0, static_cast<int>(kBad.size()) - 1)];
    }

    // Whole sequences as people send them.
    void AppendSequence(std::string& text) {
        static const std::vector<std::u32string> kSequences = {
            U"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466",  // family
            U"\U0001F469\U0001F3FD\u200D\U0001F4BB",                       // technologist
            U"\U0001F3F3\uFE0F\u200D\U0001F308",                           // rainbow flag
            U"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
            U"1\uFE0F\u20E3",                                               // keycap
            U"\U0001F1EB\U0001F1F7",                                        // flag
            U"\U0001F44D\U0001F3FD",                                        // skin tone
            U"\u0915\u093C\u093F",                                          // Devanagari
            U"\r\n",
            U"\u1100\u1161\u11A8",                                          // Hangul jamo
        };
        for (const char32_t c : kSequences[Pick(0, static_cast<int>(kSequences.size()) - 1)]) {
            AppendUtf8(c, text);
        }
    }

    std::mt19937 engine_;
};

std::string Hex(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(c.code_point));
        out += buffer;
        i += c.length;
    }
    return out;
}

TEST(GraphemeClustersBesideIcu, AgreeOnEveryBoundaryOfRandomText) {
    UVersionInfo version;
    u_getUnicodeVersion(version);
    // Its rules must be the same edition's, or the comparison says nothing.
    ASSERT_EQ(version[0], 15);
    ASSERT_EQ(version[1], 0);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> iterator(
        ubrk_open(UBRK_CHARACTER, "en", nullptr, 0, &status), ubrk_close);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);

    RandomText random(20261214);
    constexpr int kStrings = 100000;
    int disagreements = 0;
    for (int i = 0; i < kStrings; ++i) {
        const std::string text = random.Next();
        const auto expected = IcuBoundaries(iterator.get(), text);
        if (GraphemeClusterBoundaries(text) != expected && ++disagreements <= 10) {
            ADD_FAILURE() << "string " << i << ": " << Hex(text);
        }
    }
    EXPECT_EQ(disagreements, 0) << "of " << kStrings << " strings";
}

}  // namespace
}  // namespace lumivex
