#include "util/grapheme_break_property.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "unicode_data_files.h"

namespace lumivex {
namespace {

using GB = GraphemeBreak;
using test_support::ReadUnicodeDataLines;

struct PropertyCase {
    char32_t code_point;
    GB value;
};

const PropertyCase kKnownCharacters[] = {
    {U'a', GB::kOther},
    {U' ', GB::kOther},
    {U'\r', GB::kCR},
    {U'\n', GB::kLF},
    {U'\t', GB::kControl},
    {0x7F, GB::kControl},
    {0x85, GB::kControl},            // next line
    {0xAD, GB::kControl},            // soft hyphen
    {0xA9, GB::kExtendedPictographic},  // copyright sign
    {0xE9, GB::kOther},              // e acute, precomposed
    {0x301, GB::kExtend},            // combining acute accent
    {0x200C, GB::kExtend},           // zero-width non-joiner
    {0x200D, GB::kZWJ},
    {0x200B, GB::kControl},          // zero-width space
    {0xFE0F, GB::kExtend},           // emoji presentation selector
    {0x20E3, GB::kExtend},           // combining enclosing keycap
    {0x1F3FD, GB::kExtend},          // skin tone modifier
    {0xE0067, GB::kExtend},          // tag letter g
    {0x1F1EB, GB::kRegionalIndicator},
    {0x0600, GB::kPrepend},          // Arabic number sign
    {0x0903, GB::kSpacingMark},      // Devanagari visarga
    {0x1100, GB::kL},
    {0x1161, GB::kV},
    {0x11A8, GB::kT},
    {0xAC00, GB::kLV},               // first syllable
    {0xAC01, GB::kLVT},
    {0xAC1C, GB::kLV},               // 28 after the first
    {0xD7A3, GB::kLVT},              // last syllable
    {0xD7A4, GB::kOther},
    {0xABFF, GB::kOther},
    {0x1F600, GB::kExtendedPictographic},
    {0x1F468, GB::kExtendedPictographic},
    {0x2764, GB::kExtendedPictographic},  // heavy black heart
    {0x1FFFD, GB::kExtendedPictographic},  // reserved, yet pictographic already
    {0x4E2D, GB::kOther},            // CJK
    {0xD800, GB::kOther},            // surrogates are not Control
    {0xE01EF, GB::kExtend},          // last variation selector
    {0xE0FFF, GB::kControl},
    {0x10FFFF, GB::kOther},
    {0x110000, GB::kOther},
    {0xFFFFFFFF, GB::kOther},
};

TEST(GraphemeBreakProperty, KnownCharacters) {
    for (const PropertyCase& c : kKnownCharacters) {
        EXPECT_EQ(GraphemeBreakOf(c.code_point), c.value)
            << std::hex << "U+" << static_cast<unsigned long>(c.code_point);
    }
}

// The segmentation reads ASCII without the table: printable ASCII must be Other and the
// rest Control, CR or LF.
TEST(GraphemeBreakProperty, AsciiIsOtherOrAControl) {
    for (char32_t c = 0; c < 0x80; ++c) {
        const GB expected = c == '\r'   ? GB::kCR
                            : c == '\n' ? GB::kLF
                            : (c < 0x20 || c == 0x7F) ? GB::kControl
                                                      : GB::kOther;
        EXPECT_EQ(GraphemeBreakOf(c), expected) << static_cast<unsigned>(c);
    }
}

TEST(GraphemeBreakProperty, EveryBlockIsInTheTableAndEveryValueNamed) {
    using namespace grapheme_tables;
    ASSERT_GT(kBlockCount, 0u);
    for (std::size_t block = 0; block < (kCodePoints >> kBlockShift); ++block) {
        ASSERT_LT(kBlockOf[block], kBlockCount) << block;
    }
    for (std::size_t row = 0; row < kBlockCount; ++row) {
        for (const std::uint8_t value : kBlocks[row]) {
            ASSERT_LE(value, static_cast<int>(GB::kExtendedPictographic)) << row;
        }
    }
}

// Every code point, against the data files as they stand: the committed table must be
// what the generator makes of them.
std::map<std::string, GB> PropertyNames() {
    return {{"CR", GB::kCR},
            {"LF", GB::kLF},
            {"Control", GB::kControl},
            {"Extend", GB::kExtend},
            {"ZWJ", GB::kZWJ},
            {"Regional_Indicator", GB::kRegionalIndicator},
            {"Prepend", GB::kPrepend},
            {"SpacingMark", GB::kSpacingMark},
            {"L", GB::kL},
            {"V", GB::kV},
            {"T", GB::kT},
            {"LV", GB::kLV},
            {"LVT", GB::kLVT},
            {"Extended_Pictographic", GB::kExtendedPictographic}};
}

void ApplyDataFile(const std::string& relative, std::vector<GB>& values, std::size_t& lines_read) {
    static const std::regex kLine(R"(^([0-9A-F]{4,6})(?:\.\.([0-9A-F]{4,6}))?\s*;\s*(\w+))");
    const auto names = PropertyNames();
    for (const std::string& line : ReadUnicodeDataLines(relative)) {
        std::smatch match;
        if (!std::regex_search(line, match, kLine)) continue;
        const auto found = names.find(match[3].str());
        if (found == names.end()) continue;  // emoji-data's other properties
        const unsigned long first = std::stoul(match[1].str(), nullptr, 16);
        const unsigned long last =
            match[2].matched ? std::stoul(match[2].str(), nullptr, 16) : first;
        for (unsigned long c = first; c <= last; ++c) values[c] = found->second;
        ++lines_read;
    }
}

TEST(GraphemeBreakProperty, EveryCodePointAsUnicodesDataFilesSay) {
    std::vector<GB> expected(0x110000, GB::kOther);
    std::size_t lines_read = 0;
    ApplyDataFile("auxiliary/GraphemeBreakProperty.txt", expected, lines_read);
    ApplyDataFile("emoji/emoji-data.txt", expected, lines_read);
    ASSERT_GT(lines_read, 1000u);  // both files were there and read
    std::size_t differences = 0;
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (GraphemeBreakOf(c) != expected[c] && ++differences <= 20) {
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned long>(c) << ": table "
                          << static_cast<int>(GraphemeBreakOf(c)) << ", data file "
                          << static_cast<int>(expected[c]);
        }
    }
    EXPECT_EQ(differences, 0u);
}

TEST(GraphemeBreakProperty, DataFilesAreTheVersionTheTableWasMadeFrom) {
    const auto lines = ReadUnicodeDataLines("auxiliary/GraphemeBreakProperty.txt");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "# GraphemeBreakProperty-15.0.0.txt");
}

}  // namespace
}  // namespace lumivex
