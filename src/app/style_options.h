#pragma once
#include <array>
#include <string_view>

namespace lumivex {

// The five text styles of the main window's option buttons.
enum class TextStyle { kNormal, kBold, kItalic, kUnderline, kStrike };

struct StyleOption {
    TextStyle style;
    std::string_view control;  // the option button's name
    std::string_view caption;
    std::string_view opening_tag;
    std::string_view closing_tag;
};

// In the order the send button tests them: Option1 to Option5.
inline constexpr std::array<StyleOption, 5> kStyleOptions{{
    {TextStyle::kNormal, "Option1", "normal", "", ""},
    {TextStyle::kBold, "Option2", "bold", "<b>", "</b>"},
    {TextStyle::kItalic, "Option3", "italic", "<i>", "</i>"},
    {TextStyle::kUnderline, "Option4", "u-line", "<u>", "</u>"},
    {TextStyle::kStrike, "Option5", "strike", "<s>", "</s>"},
}};

// The row of the table for the style.
const StyleOption& StyleOptionFor(TextStyle style);

}  // namespace lumivex
