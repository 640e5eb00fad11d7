#!/usr/bin/env python3
"""Writes two tables of every code point from Unicode's own data files (Unicode 15.0,
Debian's unicode-data):

src/util/grapheme_break_table.cpp, the grapheme break property, from
  auxiliary/GraphemeBreakProperty.txt   the Grapheme_Cluster_Break values
  emoji/emoji-data.txt                  Extended_Pictographic

src/util/display_width_table.cpp, the columns a terminal gives a character, from
  extracted/DerivedEastAsianWidth.txt   East_Asian_Width (W and F: two columns)
  extracted/DerivedGeneralCategory.txt  Mn, Me, Cf, Cc (no column of their own)
  DerivedCoreProperties.txt             Default_Ignorable_Code_Point (none either)
  HangulSyllableType.txt                V and T jamo (none: they join the syllable)
  emoji/emoji-data.txt                  Emoji_Presentation (two, one with U+FE0E), Emoji
                                        (one, two with U+FE0F)

The generated files are committed, so every build has the same tables without the
package. Each is a two-stage table: the code points in blocks of 128, each block's values
stored once however many blocks share them, and for each block the number of its values.

Usage: scripts/generate-grapheme-tables.py [UNICODE_DIR]   (default: /usr/share/unicode)
"""
import pathlib
import re
import sys

UNICODE_VERSION = "15.0.0"
SOURCE_DIR = pathlib.Path(__file__).resolve().parent.parent
OUTPUT = SOURCE_DIR / "src/util/grapheme_break_table.cpp"
WIDTH_OUTPUT = SOURCE_DIR / "src/util/display_width_table.cpp"

# The property's names in the data file -> the enumerator in grapheme_break_property.h.
ENUMERATORS = {
    "CR": "kCR",
    "LF": "kLF",
    "Control": "kControl",
    "Extend": "kExtend",
    "ZWJ": "kZWJ",
    "Regional_Indicator": "kRegionalIndicator",
    "Prepend": "kPrepend",
    "SpacingMark": "kSpacingMark",
    "L": "kL",
    "V": "kV",
    "T": "kT",
    "LV": "kLV",
    "LVT": "kLVT",
    "Extended_Pictographic": "kExtendedPictographic",
}
BLOCK_SHIFT = 7  # 128 code points a block: 8,704 blocks, 152 distinct
CODE_POINTS = 0x110000

LINE = re.compile(r"^([0-9A-F]{4,6})(?:\.\.([0-9A-F]{4,6}))?\s*;\s*(\w+)")


def read_ranges(path, wanted=None):
    """(first, last, value) for every data line of a UCD file, optionally of one value."""
    text = path.read_text(encoding="utf-8")
    version = text.splitlines()[0]
    ranges = []
    for line in text.splitlines():
        match = LINE.match(line)
        if not match:
            continue
        first = int(match.group(1), 16)
        last = int(match.group(2) or match.group(1), 16)
        value = match.group(3)
        if wanted is None or value == wanted:
            ranges.append((first, last, value))
    return version, ranges


def rows(numbers, per_row, indent):
    return "\n".join(indent + ",".join(str(n) for n in numbers[i:i + per_row]) + ","
                      for i in range(0, len(numbers), per_row))


def two_stage_table(values):
    """Each block's row number, and the distinct blocks as C++ rows."""
    block_size = 1 << BLOCK_SHIFT
    blocks = {}  # values of a block -> its number
    block_of = []
    for start in range(0, CODE_POINTS, block_size):
        block = tuple(values[start:start + block_size])
        block_of.append(blocks.setdefault(block, len(blocks)))
    if len(blocks) > 256:
        sys.exit(f"{len(blocks)} distinct blocks do not fit a byte's index")
    block_rows = "\n".join("    {\n" + rows(block, 16, "        ") + "\n    },"
                            for block in blocks)
    return block_of, block_rows


# Display widths, the numbers of DisplayWidthClass in display_width.h.
ZERO, NARROW, WIDE, NARROW_EMOJI, WIDE_EMOJI = 0, 1, 2, 3, 4
ZERO_WIDTH_CATEGORIES = {"Mn", "Me", "Cf", "Cc"}
MISSING = re.compile(r"^# @missing: ([0-9A-F]{4,6})\.\.([0-9A-F]{4,6}); (\w+)")


def write_width_table(unicode_dir):
    east_asian_file = unicode_dir / "extracted/DerivedEastAsianWidth.txt"
    _, east_asian = read_ranges(east_asian_file)
    # Unassigned code points of the CJK blocks and planes 2 and 3 are Wide by default.
    defaults = [(int(m.group(1), 16), int(m.group(2), 16), "W")
                for m in map(MISSING.match, east_asian_file.read_text().splitlines())
                if m and m.group(3) == "Wide"]
    # Hangul medial vowels and final consonants (V, T) join the leading consonant's two
    # columns.
    _, jamo = read_ranges(unicode_dir / "HangulSyllableType.txt")
    _, categories = read_ranges(unicode_dir / "extracted/DerivedGeneralCategory.txt")
    _, ignorable = read_ranges(unicode_dir / "DerivedCoreProperties.txt",
                               "Default_Ignorable_Code_Point")
    emoji_file = unicode_dir / "emoji/emoji-data.txt"
    _, presentation = read_ranges(emoji_file, "Emoji_Presentation")
    _, emoji = read_ranges(emoji_file, "Emoji")

    values = [NARROW] * CODE_POINTS
    for first, last, value in defaults + east_asian:
        if value in ("W", "F"):
            values[first:last + 1] = [WIDE] * (last - first + 1)
    for first, last, _ in emoji:
        for code_point in range(first, last + 1):
            if values[code_point] == NARROW:
                values[code_point] = NARROW_EMOJI
    for first, last, _ in presentation:
        values[first:last + 1] = [WIDE_EMOJI] * (last - first + 1)
    zero = [(first, last) for first, last, value in categories
            if value in ZERO_WIDTH_CATEGORIES]
    zero += [(first, last) for first, last, _ in ignorable]
    zero += [(first, last) for first, last, value in jamo if value in ("V", "T")]
    for first, last in zero:
        values[first:last + 1] = [ZERO] * (last - first + 1)

    block_of, block_rows = two_stage_table(values)
    WIDTH_OUTPUT.write_text(f"""\
// Generated by scripts/generate-grapheme-tables.py from Unicode {UNICODE_VERSION}:
// extracted/DerivedEastAsianWidth.txt, extracted/DerivedGeneralCategory.txt,
// DerivedCoreProperties.txt (Default_Ignorable_Code_Point) and emoji/emoji-data.txt.
// Do not edit; run the script again.
#include "util/display_width.h"

namespace lumivex::display_width_tables {{

static_assert(static_cast<int>(DisplayWidthClass::kZero) == {ZERO});
static_assert(static_cast<int>(DisplayWidthClass::kNarrow) == {NARROW});
static_assert(static_cast<int>(DisplayWidthClass::kWide) == {WIDE});
static_assert(static_cast<int>(DisplayWidthClass::kNarrowEmoji) == {NARROW_EMOJI});
static_assert(static_cast<int>(DisplayWidthClass::kWideEmoji) == {WIDE_EMOJI});
static_assert(kBlockShift == {BLOCK_SHIFT});

const std::uint8_t kBlockOf[kCodePoints >> kBlockShift] = {{
{rows(block_of, 24, "    ")}
}};

const std::uint8_t kBlocks[][std::size_t{{1}} << kBlockShift] = {{
{block_rows}
}};

const std::size_t kBlockCount = sizeof kBlocks / sizeof kBlocks[0];

}}  // namespace lumivex::display_width_tables
""", encoding="utf-8")
    print(f"{WIDTH_OUTPUT}: {block_rows.count('{')} blocks")


def main():
    unicode_dir = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode")
    property_file = unicode_dir / "auxiliary/GraphemeBreakProperty.txt"
    emoji_file = unicode_dir / "emoji/emoji-data.txt"
    property_version, breaks = read_ranges(property_file)
    _, pictographic = read_ranges(emoji_file, "Extended_Pictographic")
    if UNICODE_VERSION not in property_version:
        sys.exit(f"{property_file} is '{property_version}', not Unicode {UNICODE_VERSION}")

    value_of = {}
    for first, last, value in breaks + pictographic:
        for code_point in range(first, last + 1):
            if code_point in value_of:
                # One value a code point keeps the lookup a single table; Unicode 15.0 has
                # no Extended_Pictographic code point with a break value besides Other.
                sys.exit(f"U+{code_point:04X} is both {value_of[code_point]} and {value}")
            value_of[code_point] = value

    enumerator_values = list(ENUMERATORS)  # their order is the enum's, from 1; 0 is Other
    number_of = {name: index + 1 for index, name in enumerate(enumerator_values)}
    values = [0] * CODE_POINTS
    for code_point, value in value_of.items():
        values[code_point] = number_of[value]

    block_of, block_rows = two_stage_table(values)
    checks = "\n".join(f"static_assert(static_cast<int>(GraphemeBreak::{ENUMERATORS[name]}) == "
                       f"{number_of[name]});" for name in enumerator_values)
    OUTPUT.write_text(f"""\
// Generated by scripts/generate-grapheme-tables.py from Unicode {UNICODE_VERSION}:
// auxiliary/GraphemeBreakProperty.txt and emoji/emoji-data.txt (Extended_Pictographic).
// Do not edit; run the script again.
#include "util/grapheme_break_property.h"

namespace lumivex::grapheme_tables {{

// The numbers below are these values.
static_assert(static_cast<int>(GraphemeBreak::kOther) == 0);
{checks}

static_assert(kBlockShift == {BLOCK_SHIFT});

const std::uint8_t kBlockOf[kCodePoints >> kBlockShift] = {{
{rows(block_of, 24, "    ")}
}};

const std::uint8_t kBlocks[][std::size_t{{1}} << kBlockShift] = {{
{block_rows}
}};

const std::size_t kBlockCount = sizeof kBlocks / sizeof kBlocks[0];

}}  // namespace lumivex::grapheme_tables
""", encoding="utf-8")
    print(f"{OUTPUT}: {block_rows.count('{')} blocks")
    write_width_table(unicode_dir)


if __name__ == "__main__":
    main()
