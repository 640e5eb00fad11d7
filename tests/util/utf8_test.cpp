#include "util/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace lumivex {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    char32_t code_point;
    int length;
    bool valid;
};

const DecodeCase kDecodeCases[] = {
    {"ascii", "A", U'A', 1, true},
    {"zero byte", std::string(1, '\0'), 0, 1, true},
    {"last ascii", "\x7F", 0x7F, 1, true},
    {"first two-byte", "\xC2\x80", 0x80, 2, true},
    {"e acute", "\xC3\xA9", 0xE9, 2, true},
    {"last two-byte", "\xDF\xBF", 0x7FF, 2, true},
    {"first three-byte", "\xE0\xA0\x80", 0x800, 3, true},
    {"last before surrogates", "\xED\x9F\xBF", 0xD7FF, 3, true},
    {"first after surrogates", "\xEE\x80\x80", 0xE000, 3, true},
    {"last three-byte", "\xEF\xBF\xBF", 0xFFFF, 3, true},
    {"first four-byte", "\xF0\x90\x80\x80", 0x10000, 4, true},
    {"emoji", "\xF0\x9F\x98\x80", 0x1F600, 4, true},
    {"last scalar value", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
    {"only the first character is read", "\xC3\xA9z", 0xE9, 2, true},
    // Overlong forms: a shorter form exists, so these are not UTF-8.
    {"overlong zero byte", "\xC0\x80", kReplacementCharacter, 1, false},
    {"overlong less-than", "\xC0\xBC", kReplacementCharacter, 1, false},
    {"overlong C1", "\xC1\xBF", kReplacementCharacter, 1, false},
    {"overlong three-byte", "\xE0\x80\x80", kReplacementCharacter, 1, false},
    {"overlong three-byte 7FF", "\xE0\x9F\xBF", kReplacementCharacter, 1, false},
    {"overlong four-byte", "\xF0\x8F\xBF\xBF", kReplacementCharacter, 1, false},
    // Surrogates belong to UTF-16 only.
    {"first surrogate", "\xED\xA0\x80", kReplacementCharacter, 1, false},
    {"last surrogate", "\xED\xBF\xBF", kReplacementCharacter, 1, false},
    // Beyond U+10FFFF.
    {"U+110000", "\xF4\x90\x80\x80", kReplacementCharacter, 1, false},
    {"F5 lead", "\xF5\x80\x80\x80", kReplacementCharacter, 1, false},
    {"FF byte", "\xFF", kReplacementCharacter, 1, false},
    {"FE byte", "\xFE\x80", kReplacementCharacter, 1, false},
    // Continuation bytes without a lead, and leads without their continuations.
    {"lone continuation", "\x80", kReplacementCharacter, 1, false},
    {"last continuation", "\xBF\x80", kReplacementCharacter, 1, false},
    {"two-byte cut at the end", "\xC3", kReplacementCharacter, 1, false},
    {"three-byte cut after one", "\xE2", kReplacementCharacter, 1, false},
    {"three-byte cut after two", "\xE2\x82", kReplacementCharacter, 2, false},
    {"four-byte cut after three", "\xF0\x9F\x98", kReplacementCharacter, 3, false},
    {"two-byte cut by ascii", "\xC3" "A", kReplacementCharacter, 1, false},
    {"three-byte cut by ascii", "\xE2\x82" "A", kReplacementCharacter, 2, false},
    {"four-byte cut by a new lead", "\xF0\x9F\xC3\xA9", kReplacementCharacter, 2, false},
};

TEST(Utf8Decode, ReadsTheFirstCharacter) {
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        const Utf8Char got = DecodeUtf8(c.bytes, 0);
        EXPECT_EQ(got.code_point, c.code_point);
        EXPECT_EQ(got.length, c.length);
        EXPECT_EQ(got.valid, c.valid);
    }
}

TEST(Utf8Decode, ReadsItTooAfterOtherText) {
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        const std::string text = "ab" + c.bytes;
        const Utf8Char got = DecodeUtf8(text, 2);
        EXPECT_EQ(got.code_point, c.code_point);
        EXPECT_EQ(got.length, c.length);
        EXPECT_EQ(got.valid, c.valid);
    }
}

TEST(Utf8Decode, FindInvalidNamesWhereTheBadSequenceStarts) {
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        const std::string text = "ok \xC3\xA9 " + c.bytes;
        EXPECT_EQ(FindInvalidUtf8(text), c.valid ? std::string_view::npos : 6u);
        EXPECT_EQ(IsValidUtf8(text), c.valid);
    }
}

TEST(Utf8Decode, FindInvalidAfterAnyLengthOfAscii) {
    // ASCII is skipped in steps of several bytes: a bad byte at any place, before or after
    // a good character, must still be found where it is.
    for (std::size_t ascii = 0; ascii < 40; ++ascii) {
        SCOPED_TRACE(ascii);
        const std::string run(ascii, 'a');
        EXPECT_EQ(FindInvalidUtf8(run), std::string_view::npos);
        EXPECT_EQ(FindInvalidUtf8(run + "\xFF" + run), ascii);
        EXPECT_EQ(FindInvalidUtf8(run + "\xC3\xA9" + run + "\x80"), 2 * ascii + 2);
        EXPECT_EQ(FindInvalidUtf8(run + "\xC3\xA9" + run), std::string_view::npos);
    }
}

std::vector<char32_t> DecodeAll(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        out.push_back(c.code_point);
        i += c.length;
    }
    return out;
}

TEST(Utf8Decode, ReadingOnAfterBadBytesReplacesEachMaximalSubpart) {
    // Unicode's own example of U+FFFD substitution (chapter 3, "maximal subparts").
    const std::string text = "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64";
    const std::vector<char32_t> expected = {0x61,   0xFFFD, 0xFFFD, 0xFFFD, 0x62,
                                            0xFFFD, 0x63,   0xFFFD, 0xFFFD, 0x64};
    EXPECT_EQ(DecodeAll(text), expected);
}

TEST(Utf8Decode, AcceptsExactlyTheShortestFormsOfTwoAndThreeBytes) {
    // Every two-byte string and every three-byte string with a three-byte lead: valid
    // exactly when it is the encoding of the value it decodes to.
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        const unsigned last_third = lead >= 0xE0 && lead <= 0xEF ? 0xFF : 0;
        for (unsigned second = 0; second <= 0xFF; ++second) {
            for (unsigned third = 0; third <= last_third; ++third) {
                std::string bytes = {static_cast<char>(lead), static_cast<char>(second)};
                if (last_third != 0) bytes.push_back(static_cast<char>(third));
                const Utf8Char c = DecodeUtf8(bytes, 0);
                const bool whole = c.valid && c.length == bytes.size();
                ASSERT_EQ(whole, EncodeUtf8(c.code_point) == bytes && c.valid)
                    << std::hex << lead << ' ' << second << ' ' << third;
                if (!c.valid) {
                    ASSERT_EQ(c.code_point, kReplacementCharacter);
                }
            }
        }
    }
}

struct EncodeCase {
    char32_t code_point;
    std::string bytes;  // empty: not a scalar value
};

const EncodeCase kEncodeCases[] = {
    {U'A', "A"},
    {0, std::string(1, '\0')},
    {0xE9, "\xC3\xA9"},
    {0x7FF, "\xDF\xBF"},
    {0x800, "\xE0\xA0\x80"},
    {0x20AC, "\xE2\x82\xAC"},
    {0xFFFF, "\xEF\xBF\xBF"},
    {0x1F600, "\xF0\x9F\x98\x80"},
    {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    {0xD800, ""},
    {0xDFFF, ""},
    {0x110000, ""},
    {0xFFFFFFFF, ""},
};

TEST(Utf8Encode, WritesEachScalarValueAndRefusesTheRest) {
    for (const EncodeCase& c : kEncodeCases) {
        SCOPED_TRACE(static_cast<unsigned long>(c.code_point));
        std::string out = "x";
        EXPECT_EQ(AppendUtf8(c.code_point, out), !c.bytes.empty());
        EXPECT_EQ(out, "x" + c.bytes);
        EXPECT_EQ(EncodeUtf8(c.code_point), c.bytes);
        EXPECT_EQ(IsUnicodeScalarValue(c.code_point), !c.bytes.empty());
    }
}

TEST(Utf8Encode, EveryScalarValueReadsBackAsItself) {
    for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
        if (!IsUnicodeScalarValue(code_point)) continue;
        const std::string bytes = EncodeUtf8(code_point);
        const Utf8Char back = DecodeUtf8(bytes, 0);
        ASSERT_TRUE(back.valid) << std::hex << static_cast<unsigned long>(code_point);
        ASSERT_EQ(back.code_point, code_point);
        ASSERT_EQ(back.length, bytes.size());
    }
}

}  // namespace
}  // namespace lumivex
