#include "fade/library/rich_text_markup.h"

#include <gtest/gtest.h>

#include "util/windows1252.h"

#include <random>

#include "fade/library/in_memory_rich_text_box.h"

namespace lumivex {
namespace {

constexpr std::string_view kPlainStart =
    "</b></u></s></i><Font Color=#000000><font face=\"Arial\">";

// A box holding `text` in Arial, plain black, with `change` applied to characters from..to.
template <typename Change>
InMemoryRichTextBox BoxWith(std::string_view text, std::size_t from, std::size_t length,
                            Change change) {
    InMemoryRichTextBox box;
    box.SetText(text);
    box.SetSelStart(from);
    box.SetSelLength(length);
    change(box);
    return box;
}

TEST(RichTextToMarkup, WorkedExamples) {
    auto plain = BoxWith("x", 0, 0, [](RichTextBox&) {});
    EXPECT_EQ(RichTextToMarkup(plain, 0, 0), std::string(kPlainStart) + "x");

    // Only "b" is bold: its markup opens with "<b>" and repeats neither colour nor font.
    auto bold_b = BoxWith("ab", 1, 1, [](RichTextBox& box) { box.SetSelBold(true); });
    EXPECT_EQ(RichTextToMarkup(bold_b, 0, 1), std::string(kPlainStart) + "a<b>b");

    auto coloured = BoxWith("abc", 1, 1, [](RichTextBox& box) {
        box.SetSelColor(0x3300FF);  // red FF, green 00, blue 33
        box.SetSelItalic(true);
        box.SetSelFontName("Tahoma");
    });
    EXPECT_EQ(RichTextToMarkup(coloured, 0, 2),
              std::string(kPlainStart) +
                  "a<i><Font Color=#FF0033><font face=\"Tahoma\">b</i><Font Color=#000000>"
                  "<font face=\"Arial\">c");
}

TEST(RichTextToMarkup, RangeEdges) {
    auto box = BoxWith("abcdef", 2, 2, [](RichTextBox& b) { b.SetSelUnderline(true); });
    // A stretch that starts inside the text still opens with every style tag.
    EXPECT_EQ(RichTextToMarkup(box, 2, 3),
              "</b><u></s></i><Font Color=#000000><font face=\"Arial\">cd");
    EXPECT_EQ(RichTextToMarkup(box, 4, 100), std::string(kPlainStart) + "ef");  // clipped
    EXPECT_EQ(RichTextToMarkup(box, 3, 2), "");
    EXPECT_EQ(RichTextToMarkup(box, 6, 9), "");
    InMemoryRichTextBox empty;
    EXPECT_EQ(RichTextToMarkup(empty, 0, 0), "");
    // A box whose font has no name writes no font tag.
    InMemoryRichTextBox nameless("");
    nameless.SetText("z");
    EXPECT_EQ(RichTextToMarkup(nameless, 0, 0), "</b></u></s></i><Font Color=#000000>z");
}

struct Loaded {
    std::string text;
    std::vector<RichCharacterFormat> formats;
};

Loaded Load(std::string_view markup) {
    InMemoryRichTextBox box("Times New Roman", 14);
    box.SetText("old text");
    box.SetSelStart(0);
    box.SetSelLength(3);
    box.SetSelBold(true);
    MarkupToRichText(box, markup);
    Loaded loaded{box.Text(), {}};
    for (std::size_t i = 0; i < loaded.text.size(); ++i)
        loaded.formats.push_back(box.FormatAt(i));
    return loaded;
}

RichCharacterFormat Plain() {
    return RichCharacterFormat{false, false, false, false, 0, "Arial", 10};
}
template <typename Change>
RichCharacterFormat PlainWith(Change change) {
    auto format = Plain();
    change(format);
    return format;
}

TEST(MarkupToRichText, TagsBecomeFormatting) {
    const auto bold = PlainWith([](auto& f) { f.bold = true; });
    struct Case {
        std::string markup;
        std::string text;
        std::vector<RichCharacterFormat> formats;
    };
    const Case cases[] = {
        {"a<b>b</b>c", "abc", {Plain(), bold, Plain()}},
        {"<B>x", "x", {bold}},  // tags match after lower-casing
        {"<u>u</u><s>s</s><i>i</i>",
         "usi",
         {PlainWith([](auto& f) { f.underline = true; }),
          PlainWith([](auto& f) { f.strike = true; }),
          PlainWith([](auto& f) { f.italic = true; })}},
        {"<Font Color=#00FF00>g", "g", {PlainWith([](auto& f) { f.color = 65280; })}},
        {"<FONT COLOR=\"#FF0000\">r", "r", {PlainWith([](auto& f) { f.color = 255; })}},
        // A short colour: red from "f0", green from nothing, blue from "f0" again.
        {"<font color=#F0>x", "x", {PlainWith([](auto& f) {
             f.color = ComposeColor(240, 0, 240);
         })}},
        {"<font color=red>x", "x", {Plain()}},  // no "#": dropped
        {"<sup>a</sup><sub>b</sub>", "ab", {Plain(), Plain()}},
        // A "<" with no ">" after it is an ordinary character.
        {"x<y", "x<y", {Plain(), Plain(), Plain()}},
        {"<b>1 < 2", "1 < 2", {bold, bold, bold, bold, bold}},
        {"<", "<", {Plain()}},
        {"<>a", "a", {Plain()}},
        {"", "", {}},
        // Face names are read lower-cased and lose their closing quote; unquoted works too.
        {"<font face=\"Comic Sans MS\">c", "c", {PlainWith([](auto& f) {
             f.font_name = "comic sans ms";
         })}},
        {"<font face=Tahoma>t", "t", {PlainWith([](auto& f) { f.font_name = "tahoma"; })}},
        {"<font face>t", "t", {Plain()}},
        {"</u></i></b><font face=\"arial narrow\" font color=#ff0033>a",
         "a",
         {PlainWith([](auto& f) { f.font_name = "arial narrow"; })}},
    };
    for (const auto& c : cases) {
        const auto loaded = Load(c.markup);
        EXPECT_EQ(loaded.text, c.text) << c.markup;
        EXPECT_EQ(loaded.formats, c.formats) << c.markup;
    }
}

TEST(MarkupToRichText, WhatRichTextToMarkupWroteLoadsBackTheSame) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> bit(0, 3), channel(0, 255), character('a', 'z');
    const char* fonts[] = {"Arial", "Verdana", "Courier New"};
    for (int round = 0; round < 200; ++round) {
        InMemoryRichTextBox source;
        std::string text(static_cast<std::size_t>(1 + round % 40), ' ');
        for (auto& c : text)
            c = static_cast<char>(character(random));
        source.SetText(text);
        for (std::size_t i = 0; i < text.size(); ++i) {
            source.SetSelStart(i);
            source.SetSelLength(1);
            source.SetSelBold(bit(random) == 0);
            source.SetSelUnderline(bit(random) == 0);
            source.SetSelStrikeThru(bit(random) == 0);
            source.SetSelItalic(bit(random) == 0);
            source.SetSelColor(bit(random) == 0
                                   ? ComposeColor(channel(random), channel(random), channel(random))
                                   : 0);
            source.SetSelFontName(fonts[bit(random) % 3]);
        }
        const auto markup = RichTextToMarkup(source, 0, text.size() - 1);
        InMemoryRichTextBox copy;
        MarkupToRichText(copy, markup);
        ASSERT_EQ(copy.Text(), text) << markup;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Face names come back lower-cased, as every tag is read.
            auto expected = source.FormatAt(i);
            expected.font_name = ToLower1252(expected.font_name);
            ASSERT_EQ(copy.FormatAt(i), expected) << markup << " at " << i;
        }
    }
}

TEST(MarkupToRichText, LongMarkupLoadsInLinearTime) {
    // A million unmatched "<" and a hundred thousand tags: each would be quadratic if the
    // walk searched ahead for every "<" or typed the box one character at a time.
    const std::string unmatched(1000000, '<');
    InMemoryRichTextBox box;
    MarkupToRichText(box, unmatched);
    EXPECT_EQ(box.Text(), unmatched);
    std::string tagged;
    for (int i = 0; i < 100000; ++i)
        tagged += (i % 2 == 0) ? "<b>x" : "</b>y";
    MarkupToRichText(box, tagged);
    EXPECT_EQ(box.Text().size(), 100000u);
    EXPECT_TRUE(box.FormatAt(99998).bold);
    EXPECT_FALSE(box.FormatAt(99999).bold);
    // "<b></u></s></i>..." and "x" first, then "</b>y" and "<b>x" by turns.
    EXPECT_EQ(RichTextToMarkup(box, 0, 99999).size(), kPlainStart.size() + 50000 * 5 + 49999 * 4);
}

}  // namespace
}  // namespace lumivex
