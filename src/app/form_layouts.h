#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "app/twips_layout.h"
#include "fade/color.h"

namespace lumivex {

// The two windows as drawn at design time: sizes in twips, texts, colours and fonts.
// The window code builds the windows from these tables and nothing else.

struct FontLook {
    std::string_view family;
    double points = 0;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontLook&, const FontLook&) = default;
};

enum class ControlKind { kLabel, kScrollBar, kPreviewBox, kOptionButton, kTextBox, kPushButton };

inline constexpr ColorValue kBlackColor = 0x000000;
inline constexpr ColorValue kGreyColor = 0x808080;
inline constexpr ColorValue kRedColor = 0x0000FF;

struct ControlLayout {
    std::string_view name;
    ControlKind kind;
    int id;  // the control's id among its window's children
    TwipsRect place;
    std::string_view text;
    std::optional<ColorValue> back;  // nullopt: the platform's default
    std::optional<ColorValue> fore;
    std::optional<FontLook> font;  // nullopt: the window's font
};

struct FormLayout {
    std::string_view name;
    std::string_view caption;
    int width;  // twips
    int height;
    std::optional<ColorValue> back;
    std::optional<ColorValue> fore;
    std::optional<FontLook> font;
};

inline constexpr FontLook kArialNarrow{"Arial Narrow", 8.25};
inline constexpr FontLook kArialNarrowBold{"Arial Narrow", 8.25, true, false};
inline constexpr FontLook kArialNarrowItalic{"Arial Narrow", 8.25, false, true};
inline constexpr FontLook kMsSansSerif{"MS Sans Serif", 8.25};

// The splash: a borderless picture, no controls.
inline constexpr FormLayout kForm2{"Form2",      "Form2",      7470,        1485,
                                   std::nullopt, std::nullopt, std::nullopt};

// The main fader window: borderless, its title bar stood in for by three labels.
inline constexpr FormLayout kForm1{"Form1",     "Lumivex",   2730,        2895,
                                   kBlackColor, kBlackColor, kArialNarrow};

inline constexpr std::optional<ColorValue> kDefault = std::nullopt;
inline constexpr std::optional<FontLook> kWindowFont = std::nullopt;

// clang-format off
inline constexpr std::array<ControlLayout, 27> kForm1Controls{{
    // name        kind                       id    left  top   width height text            back         fore         font
    {"Label3",   ControlKind::kLabel,        103, {720,  0,    1335, 255}, "Lumivex",      kBlackColor, kGreyColor,  kWindowFont},
    {"Label1",   ControlKind::kLabel,        101, {2280, 0,    135,  255}, "--",           kBlackColor, kGreyColor,  kArialNarrowBold},
    {"Label2",   ControlKind::kLabel,        102, {2520, 0,    135,  375}, "x",            kBlackColor, kGreyColor,  kWindowFont},
    {"Label4",   ControlKind::kLabel,        104, {960,  240,  735,  255}, "by Quillon",   kBlackColor, kGreyColor,  kWindowFont},
    {"red1",     ControlKind::kScrollBar,    201, {120,  600,  855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"green1",   ControlKind::kScrollBar,    202, {120,  720,  855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"blue1",    ControlKind::kScrollBar,    203, {120,  840,  855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"red2",     ControlKind::kScrollBar,    204, {120,  1080, 855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"green2",   ControlKind::kScrollBar,    205, {120,  1200, 855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"blue2",    ControlKind::kScrollBar,    206, {120,  1320, 855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"red3",     ControlKind::kScrollBar,    207, {120,  1560, 855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"green3",   ControlKind::kScrollBar,    208, {120,  1680, 855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"blue3",    ControlKind::kScrollBar,    209, {120,  1800, 855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"red4",     ControlKind::kScrollBar,    210, {120,  2040, 855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"green4",   ControlKind::kScrollBar,    211, {120,  2160, 855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"blue4",    ControlKind::kScrollBar,    212, {120,  2280, 855,  135}, "",             kDefault,    kDefault,    kWindowFont},
    {"color1",   ControlKind::kPreviewBox,   301, {1200, 600,  735,  375}, "",             kDefault,    kDefault,    kMsSansSerif},
    {"color2",   ControlKind::kPreviewBox,   302, {1200, 1080, 735,  375}, "",             kDefault,    kDefault,    kMsSansSerif},
    {"color3",   ControlKind::kPreviewBox,   303, {1200, 1560, 735,  375}, "",             kDefault,    kDefault,    kMsSansSerif},
    {"color4",   ControlKind::kPreviewBox,   304, {1200, 2040, 735,  375}, "",             kDefault,    kDefault,    kMsSansSerif},
    {"Option1",  ControlKind::kOptionButton, 401, {2040, 840,  735,  225}, "normal",       kBlackColor, kRedColor,   kWindowFont},
    {"Option2",  ControlKind::kOptionButton, 402, {2040, 1080, 615,  255}, "bold",         kBlackColor, kRedColor,   kArialNarrowBold},
    {"Option3",  ControlKind::kOptionButton, 403, {2040, 1320, 615,  255}, "italic",       kBlackColor, kRedColor,   kArialNarrowItalic},
    {"Option5",  ControlKind::kOptionButton, 405, {2040, 1560, 735,  255}, "strike",       kBlackColor, kRedColor,   kWindowFont},
    {"Option4",  ControlKind::kOptionButton, 404, {2040, 1800, 615,  255}, "u-line",       kBlackColor, kRedColor,   kWindowFont},
    {"Text1",    ControlKind::kTextBox,      501, {1200, 2520, 1455, 330}, "text to fade", kDefault,    kDefault,    kWindowFont},
    {"Command1", ControlKind::kPushButton,   601, {120,  2520, 855,  225}, "send",         kDefault,    kDefault,    kWindowFont},
}};
// clang-format on

// Tab moves the keyboard focus in this order.
inline constexpr std::array<std::string_view, 23> kForm1FocusOrder{{
    "red1",    "green1",  "blue1",   "red2",    "green2",   "blue2",  "red3",    "green3",
    "blue3",   "red4",    "green4",  "blue4",   "color1",   "color2", "color3",  "color4",
    "Option1", "Option2", "Option3", "Option5", "Command1", "Text1",  "Option4",
}};

// One colour picker: the three bars that compose the colour and the preview showing it.
struct ColorPicker {
    std::string_view red;
    std::string_view green;
    std::string_view blue;
    std::string_view preview;
};

inline constexpr std::array<ColorPicker, 4> kColorPickers{{
    {"red1", "green1", "blue1", "color1"},
    {"red2", "green2", "blue2", "color2"},
    {"red3", "green3", "blue3", "color3"},
    {"red4", "green4", "blue4", "color4"},
}};

// Controls the window code reaches by name.
inline constexpr std::string_view kDefaultButtonName = "Command1";
inline constexpr std::string_view kTextBoxName = "Text1";
inline constexpr std::string_view kTitleLabelName = "Label3";
inline constexpr std::string_view kMinimiseLabelName = "Label1";
inline constexpr std::string_view kCloseLabelName = "Label2";

// The row of a control by name or by id; nullptr when there is none.
const ControlLayout* FindForm1Control(std::string_view name);
const ControlLayout* FindForm1ControlById(int id);
// The id of a control by name; 0 when there is none.
int Form1ControlId(std::string_view name);

}  // namespace lumivex
