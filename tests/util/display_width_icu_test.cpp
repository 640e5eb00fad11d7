// Every code point's width class beside the one ICU (a library kept by others, on the
// same Unicode version) gives from its own copy of the properties.
#include "util/display_width.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

namespace lumivex {
namespace {

DisplayWidthClass IcuWidthClass(char32_t code_point) {
    const auto c = static_cast<UChar32>(code_point);
    const int category = u_charType(c);
    const int hangul = u_getIntPropertyValue(c, UCHAR_HANGUL_SYLLABLE_TYPE);
    if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
        category == U_FORMAT_CHAR || category == U_CONTROL_CHAR ||
        u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
        hangul == U_HST_VOWEL_JAMO || hangul == U_HST_TRAILING_JAMO) {
        return DisplayWidthClass::kZero;
    }
    if (u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION)) return DisplayWidthClass::kWideEmoji;
    const int east_asian = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    if (east_asian == U_EA_WIDE || east_asian == U_EA_FULLWIDTH) return DisplayWidthClass::kWide;
    if (u_hasBinaryProperty(c, UCHAR_EMOJI)) return DisplayWidthClass::kNarrowEmoji;
    return DisplayWidthClass::kNarrow;
}

TEST(DisplayWidthClassOf, AgreesWithIcuOnEveryCodePoint) {
    int disagreements = 0;
    for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
        if (code_point >= 0xD800 && code_point <= 0xDFFF) continue;  // no character
        const DisplayWidthClass ours = DisplayWidthClassOf(code_point);
        const DisplayWidthClass icu = IcuWidthClass(code_point);
        if (ours != icu && ++disagreements <= 20) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(code_point) << ": ours "
                          << static_cast<int>(ours) << ", ICU " << static_cast<int>(icu);
        }
    }
    EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace lumivex
