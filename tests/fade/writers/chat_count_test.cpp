#include "fade/writers/chat_count.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivex {
namespace {

constexpr auto k1252 = TextEncoding::kWindows1252;
constexpr auto kUtf8 = TextEncoding::kUtf8;

TEST(ChatCount, EachUnitCountsAsItsChatDoes) {
    struct Case {
        const char* what;
        std::string text;
        TextEncoding encoding;
        std::size_t code_points, utf16_units, utf8_bytes;
    };
    const Case cases[] = {
        {"ascii", "abc", k1252, 3, 3, 3},
        {"section sign, windows-1252", "a\xA7x", k1252, 3, 3, 4},
        {"euro sign, windows-1252", "\x80", k1252, 1, 1, 3},
        {"e acute, windows-1252", "caf\xE9", k1252, 4, 4, 5},
        {"section sign, utf-8", "\xC2\xA7", kUtf8, 1, 1, 2},
        {"emoji", "\xF0\x9F\x98\x80", kUtf8, 1, 2, 4},
        {"thumbs up with a skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", kUtf8, 2, 4, 8},
        {"family", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
         kUtf8, 5, 8, 18},
        {"flag", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", kUtf8, 2, 4, 8},
        {"e and a combining accent", "e\xCC\x81", kUtf8, 2, 2, 3},
        {"chinese", "\xE4\xB8\xAD\xE6\x96\x87", kUtf8, 2, 2, 6},
        {"polish", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", kUtf8, 6, 6, 10},
        {"eight ascii at a time, then an emoji", "abcdefghij\xF0\x9F\x98\x80klmnopqrst", kUtf8,
         21, 22, 24},
        {"a byte that is not utf-8 counts as one character", "a\xFF" "b", kUtf8, 3, 3, 3},
        {"a sequence cut short", "a\xF0\x9F", kUtf8, 2, 2, 3},
        {"empty", "", kUtf8, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountCodePoints(c.text, c.encoding), c.code_points) << c.what;
        EXPECT_EQ(CountUtf16CodeUnits(c.text, c.encoding), c.utf16_units) << c.what;
        EXPECT_EQ(CountUtf8Bytes(c.text, c.encoding), c.utf8_bytes) << c.what;
    }
}

TEST(ChatCount, EachDialectIsCountedInItsChatsUnit) {
    struct Case {
        Dialect dialect;
        LengthUnit unit;
        std::string_view name;
    };
    const Case cases[] = {
        {Dialect::kChat, LengthUnit::kCharacters, "characters"},
        {Dialect::kHtml, LengthUnit::kCodePoints, "code points"},
        {Dialect::kBbcode, LengthUnit::kCodePoints, "code points"},
        {Dialect::kIrc, LengthUnit::kIrcBytes, "bytes"},
        {Dialect::kIrcHex, LengthUnit::kIrcBytes, "bytes"},
        {Dialect::kMiniMessage, LengthUnit::kUtf16CodeUnits, "UTF-16 code units"},
        {Dialect::kMinecraft, LengthUnit::kUtf16CodeUnits, "UTF-16 code units"},
        {Dialect::kMinecraftSection, LengthUnit::kUtf16CodeUnits, "UTF-16 code units"},
        {Dialect::kDiscord, LengthUnit::kCodePoints, "code points"},
        {Dialect::kAnsi, LengthUnit::kCodePoints, "code points"},
        {Dialect::kAnsi256, LengthUnit::kCodePoints, "code points"},
    };
    ASSERT_EQ(std::size(cases), DialectWriters().size());
    for (const Case& c : cases) {
        EXPECT_EQ(LengthUnitOf(c.dialect), c.unit) << WriterOf(c.dialect).name;
        EXPECT_EQ(LengthUnitName(c.unit), c.name) << WriterOf(c.dialect).name;
    }
}

TEST(ChatCount, AnEmojiCountsTwoInMinecraftOneInDiscordFourBytesOnIrc) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    const IrcRelay relay;
    const std::size_t irc = IrcLineOverhead(relay);
    struct Case {
        Dialect dialect;
        std::size_t length;
    };
    const Case cases[] = {
        {Dialect::kMinecraft, 2}, {Dialect::kMiniMessage, 2}, {Dialect::kMinecraftSection, 2},
        {Dialect::kDiscord, 1},   {Dialect::kHtml, 1},        {Dialect::kBbcode, 1},
        {Dialect::kAnsi, 1},      {Dialect::kIrc, irc + 4},   {Dialect::kIrcHex, irc + 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatLength(emoji, kUtf8, c.dialect, relay), c.length) << WriterOf(c.dialect).name;
    }
    // The chat client's lines are Windows-1252, a byte a character, as they always were.
    EXPECT_EQ(ChatLength("<b>\xE9</b>", k1252, Dialect::kChat, relay), 8u);
}

TEST(IrcRelay, WhatTheServerAddsIsCountedToTheByte) {
    // The line the others in the channel receive, byte for byte.
    const std::string prefix = "nick!~user@host.example.org", channel = "#lumivex";
    const std::string text = "\x03" "04hi \xF0\x9F\x98\x80";
    const std::string relayed = ":" + prefix + " PRIVMSG " + channel + " :" + text + "\r\n";
    const IrcRelay relay{prefix.size(), channel.size()};
    EXPECT_EQ(ChatLength(text, kUtf8, Dialect::kIrc, relay), relayed.size());
    EXPECT_EQ(IrcLineOverhead(relay), relayed.size() - text.size());
    // At the protocol's most: a 9-character nickname, a 10-character user name, a
    // 63-character host and a 50-character channel leave 364 of the 512 bytes.
    EXPECT_EQ(kLongestIrcPrefix, 84u);
    EXPECT_EQ(IrcLineOverhead(IrcRelay{}), 148u);
    EXPECT_EQ(kIrcLineLimit - IrcLineOverhead(IrcRelay{}), 364u);
    // Windows-1252 text is counted in the UTF-8 it goes out as.
    EXPECT_EQ(ChatLength("caf\xE9", k1252, Dialect::kIrc, relay), IrcLineOverhead(relay) + 5);
}

}  // namespace
}  // namespace lumivex
