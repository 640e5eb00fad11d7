/*
 * Checks the user-locale number functions against what Windows itself writes for the user. A
 * number formatted by GetNumberFormatA must read back through UserNumberSeparators, and
 * RandomNumber must accept its upper bound in that same written form.
 */
#include "util/random_number_locale.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>


namespace lumivex {
namespace {

// A number as the system writes it for the user, e.g. "1,234,567.25" or "1.234.567,25".
std::string WrittenForTheUser(const char* plain) {
    // GetNumberFormatA returns the count of characters written including the terminating null, or
    // 0 on failure, so subtracting one drops the null and a failure gives empty text.
    char written[64] = {};
    const int length =
        ::GetNumberFormatA(LOCALE_USER_DEFAULT, 0, plain, nullptr, written, sizeof written);
    return std::string(written, static_cast<std::size_t>(length > 0 ? length - 1 : 0));
}

TEST(UserNumberSeparators, ReadBackWhatTheSystemWritesForTheUser) {
    const NumberSeparators separators = UserNumberSeparators();
    EXPECT_FALSE(separators.decimal.empty());
    EXPECT_NE(separators.decimal, separators.thousands);
    const std::string written = WrittenForTheUser("1234567.25");
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(NumberFromText(written, separators), 1234567.25) << written;
}

TEST(RandomNumberInTheUsersLocale, AThousandAsTheUserWritesItIsAThousand) {
    const std::string thousand = WrittenForTheUser("1000");  // "1,000.00" in English
    double highest = 0;
    for (int i = 0; i < 200; ++i) {
        const double value = RandomNumber(thousand);
        EXPECT_GE(value, 1) << thousand;
        EXPECT_LE(value, 1000) << thousand;
        highest = std::max(highest, value);
    }
    // If the written thousand were read as 0 or could not be read, every draw would be 1.
    EXPECT_GT(highest, 1) << thousand;  // read as 0 it would always give 1
    EXPECT_EQ(RandomNumber(WrittenForTheUser("1")), 1);
    // Text that cannot be read as a number gives 1, as it does for 1 itself.
    EXPECT_EQ(RandomNumber("not a number"), 1);
}

}  // namespace
}  // namespace lumivex
