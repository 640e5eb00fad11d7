#include "fade/library/win32/rich_edit_box.h"

#include <gtest/gtest.h>

#include "fade/library/rich_text_markup.h"
#include "platform/rich_edit_control.h"
#include "util/windows1252.h"

namespace lumivex {
namespace {

struct Format {
    bool bold, underline, strike, italic;
    ColorValue color;
    std::string font;
    friend bool operator==(const Format&, const Format&) = default;
};

std::ostream& operator<<(std::ostream& out, const Format& f) {
    return out << (f.bold ? "b" : "-") << (f.underline ? "u" : "-") << (f.strike ? "s" : "-")
               << (f.italic ? "i" : "-") << " " << f.color << " " << f.font;
}

class RichEditControls : public ::testing::Test {
  protected:
    void SetUp() override {
        first_ = CreateRichEditControl(nullptr, 0, 0, 400, 100);
        second_ = CreateRichEditControl(nullptr, 0, 120, 400, 100);
        ASSERT_NE(first_, nullptr);
        ASSERT_NE(second_, nullptr);
    }
    void TearDown() override {
        DestroyRichEditControl(first_);
        DestroyRichEditControl(second_);
    }
    static std::vector<Format> FormatsOf(WindowHandle control) {
        std::vector<Format> formats;
        const auto length = static_cast<int32_t>(RichEditText(control).size());
        for (int32_t i = 0; i < length; ++i) {
            SelectRichEditRange(control, i, i + 1);
            const RichEditFormat f = SelectedRichEditFormat(control);
            formats.push_back(
                {*f.bold, *f.underline, *f.strike, *f.italic, *f.color, *f.font_name});
        }
        return formats;
    }
    WindowHandle first_ = nullptr;
    WindowHandle second_ = nullptr;
};

TEST_F(RichEditControls, MarkupBecomesFormattingInTheControl) {
    RichEditBox box(first_);
    MarkupToRichText(box,
                     "a<b>b</b><u>c</u><s>d</s><i>e</i><Font Color=#FF0033>f"
                     "<font face=\"Courier New\">g<sup>\xE9</sup>");
    EXPECT_EQ(RichEditText(first_), "abcdefg\xE9");
    const std::vector<Format> expected = {
        {false, false, false, false, 0, "Arial"},
        {true, false, false, false, 0, "Arial"},
        {false, true, false, false, 0, "Arial"},
        {false, false, true, false, 0, "Arial"},
        {false, false, false, true, 0, "Arial"},
        {false, false, false, false, 0x3300FF, "Arial"},
        {false, false, false, false, 0x3300FF, "courier new"},  // face names read lower-cased
        {false, false, false, false, 0x3300FF, "courier new"},
    };
    EXPECT_EQ(FormatsOf(first_), expected);
    SelectRichEditRange(first_, 0, 1);
    EXPECT_EQ(SelectedRichEditFormat(first_).font_points, 10);
}

TEST_F(RichEditControls, PlainCharacterReadsAsAllTagsClosed) {
    RichEditBox box(first_);
    MarkupToRichText(box, "x");
    EXPECT_EQ(RichTextToMarkup(box, 0, 0),
              "</b></u></s></i><Font Color=#000000><font face=\"Arial\">x");
}

TEST_F(RichEditControls, WhatRichTextToMarkupWroteLoadsBackTheSame) {
    RichEditBox source(first_);
    MarkupToRichText(source,
                     "<b>bo<u>ld</u></b> <s>str<i>ike</i></s> <Font Color=#00FF00>gr"
                     "<Font Color=#0000FF>een<font face=\"Courier New\"> <b>end");
    const std::string markup = RichTextToMarkup(source, 0, 100);
    EXPECT_EQ(markup,
              "<b></u></s></i><Font Color=#000000><font face=\"Arial\">bo<u>ld</b></u> <s>str"
              "<i>ike</s></i> <Font Color=#00FF00>gr<Font Color=#0000FF>een"
              "<font face=\"courier new\"> <b>end");
    RichEditBox copy(second_);
    MarkupToRichText(copy, markup);
    EXPECT_EQ(RichEditText(second_), RichEditText(first_));
    // Face names come back lower-cased, as every tag is read; the rest exactly.
    auto expected = FormatsOf(first_);
    for (auto& format : expected) format.font = ToLower1252(format.font);
    EXPECT_EQ(FormatsOf(second_), expected);
}

TEST_F(RichEditControls, SelectionPropertiesOfTheBox) {
    RichEditBox box(first_);
    box.SetText("hello");
    box.SetSelStart(1);
    box.SetSelLength(3);
    EXPECT_EQ(box.SelStart(), 1u);
    EXPECT_EQ(box.SelLength(), 3u);
    EXPECT_EQ(box.SelText(), "ell");
    box.SetSelColor(255);
    box.SetSelText("ipp");  // typed in the selection's format
    EXPECT_EQ(box.Text(), "hippo");
    box.SetSelStart(2);
    box.SetSelLength(1);
    EXPECT_EQ(box.SelColor(), 255);
    box.SetSelStart(1000);
    EXPECT_EQ(box.SelStart(), 5u);
}

}  // namespace
}  // namespace lumivex
