#include "client/room/member_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace lumivex {
namespace {

ScreenNameWindow WindowOf(const char* bytes, std::size_t size) {
    ScreenNameWindow window{};
    std::memcpy(window.data(), bytes, size);
    return window;
}

TEST(ScreenNameFromWindow, CutsAtTheFirstZeroOrTakesAllSixteen) {
    struct Case {
        const char* bytes;
        std::size_t size;
        const char* name;
    } const cases[] = {
        {"Bob\0\x5A\x5A", 6, "Bob"},                   // nothing after the zero
        {"FifteenCharName\0", 16, "FifteenCharName"},  // 15: whole
        {"SixteenCharNames", 16, "SixteenCharNames"},  // 16: no zero at all
        {"\0Bob", 4, ""},                              // empty
        {"Zo\xEB\0", 4, "Zo\xEB"},                     // high bytes kept
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenNameFromWindow(WindowOf(c.bytes, c.size)), c.name) << c.name;
    }
}

TEST(MemberRecordAddresses, LittleEndianAndThirtyTwoBitArithmetic) {
    EXPECT_EQ(AddressFromBytes({0x78, 0x56, 0x34, 0x12}), 0x12345678u);
    EXPECT_EQ(AddressFromBytes({0x00, 0x00, 0x00, 0xF0}), 0xF0000000u);
    EXPECT_EQ(OffsetAddress(0x10000000u, kNameBlockAddressOffset), 0x10000018u);
    EXPECT_EQ(OffsetAddress(0xFFFFFFFFu, kNameBlockAddressOffset), 0x17u);  // wraps
}

}  // namespace
}  // namespace lumivex
