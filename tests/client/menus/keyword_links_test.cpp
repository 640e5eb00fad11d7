#include "client/menus/keyword_links.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(KeywordLinks, PrefixAndTextUnchanged) {
    EXPECT_EQ(LinkText(kLink2Prefix, "Abc d"), "aol://2719:2-2-Abc d");
    EXPECT_EQ(LinkText(kLink21Prefix, "x"), "aol://2719:21-2-x");
    EXPECT_EQ(LinkText(kLink61Prefix, ""), "aol://2719:61-2-");
    EXPECT_EQ(InstantMessageLink("Some Member"), "aol://9293:Some Member");
}

}  // namespace
}  // namespace lumivex
