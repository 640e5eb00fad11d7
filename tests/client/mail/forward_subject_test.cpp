#include "client/mail/forward_subject.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivex {
namespace {

TEST(ForwardSubject, DropsExactlyTheFirstFiveCharacters) {
    const struct {
        std::string proposed;
        std::string subject;
    } cases[] = {
        {"Fwd: Lunch", "Lunch"},
        {"abcdefg", "fg"},  // whatever the five are
        {"Fwd: ", ""},
        {"Fwd:", ""},  // shorter than the prefix
        {"", ""},
        {"\xC0\xC1\xC2\xC3\xC4\xC5", "\xC5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubjectWithoutForwardPrefix(c.proposed), c.subject) << c.proposed;
}

}  // namespace
}  // namespace lumivex
