#pragma once
// Byte writers for the fade loops. A fade knows the size of its output before it writes
// a byte, so it sizes the string once and writes each character's entry through a plain
// pointer: no capacity checks, and copies of constant size that the compiler turns into
// a few moves instead of calls.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lumivex {

// Every coloured character's entry starts with this, its six hex digits follow.
inline constexpr std::string_view kColorTagOpen = "<Font Color=#";

// "00" to "FF": the two upper-case hex digits of every channel value.
inline constexpr auto kHexPairs = [] {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t value = 0; value < pairs.size(); ++value) {
        pairs[value] = {kDigits[value >> 4], kDigits[value & 0xF]};
    }
    return pairs;
}();

// "00" to "FF" as 16-bit words, the first digit in the low byte, so that a colour's six
// digits and the bytes after them can be put together into one 64-bit word.
static_assert(std::endian::native == std::endian::little);
inline constexpr auto kHexPairWords = [] {
    std::array<std::uint16_t, 256> words{};
    for (std::size_t value = 0; value < 256; ++value) {
        words[value] = static_cast<std::uint16_t>(kHexPairs[value][0] | (kHexPairs[value][1] << 8));
    }
    return words;
}();

// A channel as ComposeColor counts it: above 255 is 255, below 0 is 0.
inline std::uint8_t ClampChannel(int channel) {
    return static_cast<std::uint8_t>(channel < 0 ? 0 : (channel > 255 ? 255 : channel));
}

// The two digits of a channel as ComposeColor counts it.
inline const char* HexPairOf(int channel) {
    return kHexPairs[ClampChannel(channel)].data();
}

// Writes `bytes` at `at` and returns the end of what it wrote.
inline char* Put(char* at, std::string_view bytes) {
    std::memcpy(at, bytes.data(), bytes.size());
    return at + bytes.size();
}

// Writes 8 to 32 bytes whose count is known only at run time (a preset row's opening)
// with two copies of fixed size that overlap in the middle: a few moves instead of a call.
inline char* PutShort(char* at, std::string_view bytes) {
    const std::size_t n = bytes.size();
    if (n >= 16) {
        std::memcpy(at, bytes.data(), 16);
        std::memcpy(at + n - 16, bytes.data() + n - 16, 16);
    } else {
        std::memcpy(at, bytes.data(), 8);
        std::memcpy(at + n - 8, bytes.data() + n - 8, 8);
    }
    return at + n;
}

// Writes the six digits WebColorHex(red, green, blue) gives, red first.
inline char* PutWebColorDigits(char* at, std::uint8_t red, std::uint8_t green,
                               std::uint8_t blue) {
    std::memcpy(at, kHexPairs[red].data(), 2);
    std::memcpy(at + 2, kHexPairs[green].data(), 2);
    std::memcpy(at + 4, kHexPairs[blue].data(), 2);
    return at + 6;
}

// Writes a coloured character's whole entry, "<Font Color=#RRGGBB>" and the character (21
// bytes), as two stores: the tag's opening (16 bytes, the last three written over) and one
// 64-bit word of the six digits, ">" and the character, put together low byte first.
inline char* PutColorEntry(char* at, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                           char character) {
    static_assert(kColorTagOpen.size() == 13);
    std::memcpy(at, "<Font Color=#RRG", 16);
    const std::uint64_t digits_and_character =
        std::uint64_t{kHexPairWords[red]} | (std::uint64_t{kHexPairWords[green]} << 16) |
        (std::uint64_t{kHexPairWords[blue]} << 32) | (std::uint64_t{'>'} << 48) |
        (std::uint64_t{static_cast<unsigned char>(character)} << 56);
    std::memcpy(at + 13, &digits_and_character, 8);
    return at + 21;
}

// Nearest whole number, a half going to the even neighbour, as RoundHalfEven gives it but
// without a branch: adding and taking away 1.5 * 2^52 leaves the nearest whole number,
// because the sum has no bits below the units and the processor rounds it half to even.
// Exact for |value| < 2^51; the fades' ramp positions stay far below that.
inline double NearestEven(double value) {
    constexpr double kRounder = 6755399441055744.0;  // 1.5 * 2^52
    return (value + kRounder) - kRounder;
}

}  // namespace lumivex
