// A line within the budget: widened or split, and what is said about it in numbers.
#include "fades/budget_output.h"

#include <gtest/gtest.h>

#include <string>

#include "support/utf8_styled_lines.h"

namespace lumivex::cli {
namespace {

using test_support::kFamily;
using test_support::kMixedScripts;
using test_support::Utf8Fade;

std::string TwentyEmoji() {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "\xF0\x9F\x98\x80";
    return text;
}

TEST(BudgetMessages, GiveTheNumbersInTheChatsUnit) {
    // Twenty emoji in Minecraft's & form: 20 * (8 + 2) = 200 units with a colour each,
    // 8 + 40 = 48 in one colour.
    const StyledLine emoji = Utf8Fade(TwentyEmoji());
    const auto over = [](const StyledLine& line, Dialect dialect, LengthBudget budget) {
        return OverBudgetMessage(WriteWithinBudget(line, dialect, budget), dialect, budget);
    };
    const auto widened = [](const StyledLine& line, Dialect dialect, LengthBudget budget) {
        return WidenedNote(WriteWithinBudget(line, dialect, budget), dialect, budget);
    };
    const std::string minecraft = " (as Minecraft counts)";
    struct Case {
        const char* what;
        std::string said, expected;
    };
    const Case cases[] = {
        {"over", over(emoji, Dialect::kMinecraft, {47, 0}),
         "the line does not fit even in one colour: it needs 48 UTF-16 code units where "
         "--max-length allows 47" + minecraft + "; nothing written (--split writes it as several "
         "lines)"},
        {"over both", over(emoji, Dialect::kMinecraft, {47, 47}),
         "the line does not fit even in one colour: it needs 48 UTF-16 code units where "
         "--max-length allows 47" + minecraft + ", and needs 88 bytes where --max-bytes allows "
         "47 (of UTF-8); nothing written (--split writes it as several lines)"},
        {"over in discord's code points",
         over(Utf8Fade(TwentyEmoji() + TwentyEmoji()), Dialect::kDiscord, {50, 0}),
         "the line does not fit even in one colour: it needs 57 code points where --max-length "
         "allows 50 (as Discord counts); nothing written (--split writes it as several lines)"},
        // The relayed line: ":" 20 " PRIVMSG " 8 " :", a colour (7), the emoji (80), CR LF.
        {"over on irc", over(emoji, Dialect::kIrcHex, {100, 0, IrcRelay{20, 8}}),
         "the line does not fit even in one colour: it needs 129 bytes where --max-length allows "
         "100 (as IRC counts the line the server relays, 42 of them its prefix, PRIVMSG, channel "
         "and CR LF); nothing written (--split writes it as several lines)"},
        {"widened", widened(emoji, Dialect::kMinecraft, {100, 0}),
         "widened to 7 colour spans of about 2 characters to fit: 96 of the 100 UTF-16 code "
         "units --max-length allows" + minecraft + ", where every character's own colour needs "
         "200 UTF-16 code units; --split keeps every colour"},
        {"only in one colour", widened(emoji, Dialect::kMinecraft, {48, 0}),
         "fits only in one colour: 48 of the 48 UTF-16 code units --max-length allows" +
             minecraft + ", where every character's own colour needs 200 UTF-16 code units; "
             "--split keeps the fade"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.said, c.expected) << c.what;
}

TEST(BudgetMessages, SayWhichCharacterDoesNotFitALine) {
    struct Case {
        const char* what;
        StyledLine line;
        Dialect dialect;
        LengthBudget budget;
        std::string expected;
    };
    StyledLine chat = StyledLine::Blank("\xE9t\xE9");  // Windows-1252
    chat.colors.assign(chat.size(), 0xFF0000);
    const Case cases[] = {
        {"a family", Utf8Fade("ab " + kFamily), Dialect::kMinecraft, {15, 0},
         "a character does not fit a line of its own: \"" + kFamily + "\" at character 4 in its "
         "colour needs 16 UTF-16 code units where --max-length allows 15 (as Minecraft counts); "
         "nothing written"},
        // A tag of 20 characters before each character.
        {"windows-1252, said in utf-8", chat, Dialect::kChat, {20, 0},
         "a character does not fit a line of its own: \"\xC3\xA9\" at character 1 in its colour "
         "needs 21 characters where --max-length allows 20; nothing written"},
        {"an empty line", Utf8Fade(""), Dialect::kDiscord, {10, 0},
         "an empty line alone needs 12 code points where --max-length allows 10 (as Discord "
         "counts); nothing written"},
    };
    for (const Case& c : cases) {
        const SplitLines split = SplitWithinBudget(c.line, c.dialect, c.budget);
        ASSERT_FALSE(split.fits) << c.what;
        EXPECT_EQ(UnsplittableMessage(split, c.line, c.dialect, c.budget), c.expected) << c.what;
    }
    const StyledLine line = Utf8Fade(kMixedScripts);
    const LengthBudget budget{300, 0};
    const SplitLines split = SplitWithinBudget(line, Dialect::kMinecraft, budget);
    EXPECT_EQ(SplitNote(split, Dialect::kMinecraft, budget),
              "split into " + std::to_string(split.pieces.size()) + " lines, as the whole line "
              "needs " + std::to_string(split.whole.length) + " UTF-16 code units where "
              "--max-length allows 300 (as Minecraft counts)");
}

TEST(WriteWithinLimits, SplitLinesComeWithTheirOwnLooks) {
    const StyledLine whole = Utf8Fade(kMixedScripts);
    const LengthBudget budget{300, 0};
    for (const bool want_looks : {false, true}) {
        StyledLine looks = whole;
        PrintedLine printed;
        WriteWithinLimits(looks, Dialect::kMinecraft, budget, /*split=*/true, want_looks, printed);
        ASSERT_TRUE(printed.fits);
        EXPECT_TRUE(printed.text.empty());
        EXPECT_NE(printed.note.find("split into"), std::string::npos) << printed.note;
        const SplitLines split = SplitWithinBudget(whole, Dialect::kMinecraft, budget);
        EXPECT_EQ(printed.pieces, split.written);
        if (!want_looks) {
            EXPECT_TRUE(printed.piece_looks.empty());
            continue;
        }
        // What --show and --html draw is each line as it was written.
        ASSERT_EQ(printed.piece_looks.size(), printed.pieces.size());
        for (std::size_t i = 0; i < printed.pieces.size(); ++i) {
            EXPECT_EQ(WriteLine(printed.piece_looks[i], Dialect::kMinecraft), printed.pieces[i]);
            EXPECT_EQ(printed.piece_looks[i], PieceOf(whole, split.pieces[i]));
        }
    }
}

TEST(WriteWithinLimits, AWidenedLineIsDrawnAsWritten) {
    StyledLine looks = Utf8Fade(TwentyEmoji());
    PrintedLine printed;
    WriteWithinLimits(looks, Dialect::kMinecraft, {100, 0}, /*split=*/false, true, printed);
    ASSERT_TRUE(printed.fits);
    EXPECT_TRUE(printed.pieces.empty());
    EXPECT_EQ(WriteLine(looks, Dialect::kMinecraft), printed.text);
    EXPECT_NE(printed.note.find("widened to 7 colour spans"), std::string::npos);
    PrintedLine refused;
    WriteWithinLimits(looks, Dialect::kMinecraft, {47, 0}, /*split=*/false, false, refused);
    EXPECT_FALSE(refused.fits);
    EXPECT_TRUE(refused.text.empty());
    EXPECT_NE(refused.over_budget.find("needs 48 UTF-16 code units"), std::string::npos);
}

}  // namespace
}  // namespace lumivex::cli
