#include "fade/library/in_memory_rich_text_box.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(InMemoryRichTextBox, SelectionIsClippedToTheText) {
    InMemoryRichTextBox box;
    box.SetText("abc");
    box.SetSelStart(10);
    EXPECT_EQ(box.SelStart(), 3u);
    box.SetSelStart(1);
    box.SetSelLength(10);
    EXPECT_EQ(box.SelLength(), 2u);
    EXPECT_EQ(box.SelText(), "bc");
}

TEST(InMemoryRichTextBox, TypedTextTakesTheInsertionFormatAndReplacesTheSelection) {
    InMemoryRichTextBox box;
    box.SetText("abcd");
    box.SetSelStart(1);
    box.SetSelLength(2);
    box.SetSelText("XYZ");
    EXPECT_EQ(box.Text(), "aXYZd");
    EXPECT_EQ(box.SelStart(), 4u);
    box.SetSelBold(true);  // nothing selected: the insertion point
    box.SetSelText("!");
    EXPECT_EQ(box.Text(), "aXYZ!d");
    EXPECT_TRUE(box.FormatAt(4).bold);
    EXPECT_FALSE(box.FormatAt(3).bold);
    // Moving the caret takes the format of the character before it.
    box.SetSelStart(5);
    EXPECT_TRUE(box.SelBold());
    box.SetSelStart(2);
    EXPECT_FALSE(box.SelBold());
}

TEST(InMemoryRichTextBox, FontAppliesToTheWholeBoxAndSetTextResetsFormats) {
    InMemoryRichTextBox box("Courier New", 12);
    box.SetText("ab");
    box.SetSelStart(0);
    box.SetSelLength(1);
    box.SetSelColor(255);
    box.SetFont("Arial");
    EXPECT_EQ(box.FormatAt(0).font_name, "Arial");
    EXPECT_EQ(box.FormatAt(1).font_name, "Arial");
    EXPECT_EQ(box.FormatAt(0).color, 255);
    box.SetText("cd");
    EXPECT_EQ(box.FormatAt(0).color, 0);
    EXPECT_EQ(box.FormatAt(0).font_size, 12);
}

}  // namespace
}  // namespace lumivex
