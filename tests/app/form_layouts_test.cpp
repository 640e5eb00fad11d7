#include "app/form_layouts.h"

#include <gtest/gtest.h>

#include <set>

namespace lumivex {
namespace {

TEST(TwipsToPixels, UsesTheScreensPixelsPerInchAndRoundsHalfToEven) {
    struct Case {
        double twips;
        int ppi;
        int expected;
    };
    const Case cases[] = {
        {1455, 96, 97}, {330, 96, 22}, {2895, 96, 193}, {7470, 96, 498}, {135, 120, 11},  // 11.25
        {225, 144, 22},  // 22.5 goes to the even 22
        {135, 144, 14},  // 13.5 goes to the even 14
        {0, 144, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TwipsToPixels(c.twips, c.ppi), c.expected) << c.twips << " at " << c.ppi;
    }
}

TEST(TwipsToPixels, ConvertsRectanglesAndFontSizes) {
    const TwipsRect text1 = FindForm1Control("Text1")->place;
    EXPECT_EQ(ToPixels(text1, 96, 96), (PixelBox{80, 168, 97, 22}));
    EXPECT_EQ(ToPixels(text1, 192, 192), (PixelBox{160, 336, 194, 44}));
    EXPECT_EQ(FontHeightForPoints(8.25, 96), -11);
    EXPECT_EQ(FontHeightForPoints(8.25, 144), -16);  // 16.5 goes to the even 16
}

TEST(Form1Layout, EveryControlStartsInsideTheWindowWithItsOwnNameAndId) {
    std::set<std::string_view> names;
    std::set<int> ids;
    for (const ControlLayout& c : kForm1Controls) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second);
        EXPECT_TRUE(ids.insert(c.id).second);
        EXPECT_GT(c.id, 0);
        EXPECT_LT(c.place.left, kForm1.width);
        EXPECT_LE(c.place.top + c.place.height, kForm1.height);
    }
}

TEST(Form1Layout, TheWiderOptionsRunPastTheRightEdgeAsDesigned) {
    // "normal" and "strike" are 45 twips wider than the window leaves them: the window
    // cuts them off, which only hides empty space after their captions.
    for (std::string_view name : {"Option1", "Option5"}) {
        const TwipsRect r = FindForm1Control(name)->place;
        EXPECT_EQ(r.left + r.width - kForm1.width, 45) << name;
    }
}

TEST(Form1Layout, FocusOrderRunsBarsPreviewsOptionsThenSendTextAndULineLast) {
    const std::string_view expected[] = {
        "red1",    "green1",  "blue1",   "red2",    "green2",   "blue2",  "red3",   "green3",
        "blue3",   "red4",    "green4",  "blue4",   "color1",   "color2", "color3", "color4",
        "Option1", "Option2", "Option3", "Option5", "Command1", "Text1",  "Option4"};
    ASSERT_EQ(std::size(expected), kForm1FocusOrder.size());
    for (std::size_t i = 0; i < kForm1FocusOrder.size(); ++i) {
        EXPECT_EQ(kForm1FocusOrder[i], expected[i]);
        EXPECT_NE(FindForm1Control(kForm1FocusOrder[i]), nullptr);
    }
    // Every control but the labels takes the focus.
    for (const ControlLayout& c : kForm1Controls) {
        const bool in_order = std::find(kForm1FocusOrder.begin(), kForm1FocusOrder.end(), c.name) !=
                              kForm1FocusOrder.end();
        EXPECT_EQ(in_order, c.kind != ControlKind::kLabel) << c.name;
    }
}

TEST(Form1Layout, EachPickerHasThreeBarsAndAPreviewOfItsColour) {
    for (std::size_t n = 0; n < kColorPickers.size(); ++n) {
        const ColorPicker& picker = kColorPickers[n];
        const std::string digit = std::to_string(n + 1);
        EXPECT_EQ(picker.red, "red" + digit);
        EXPECT_EQ(picker.green, "green" + digit);
        EXPECT_EQ(picker.blue, "blue" + digit);
        EXPECT_EQ(picker.preview, "color" + digit);
        EXPECT_EQ(FindForm1Control(picker.red)->kind, ControlKind::kScrollBar);
        EXPECT_EQ(FindForm1Control(picker.preview)->kind, ControlKind::kPreviewBox);
    }
    EXPECT_EQ(FindForm1Control("nothing"), nullptr);
    EXPECT_EQ(Form1ControlId("nothing"), 0);
}

}  // namespace
}  // namespace lumivex
