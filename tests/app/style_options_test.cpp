#include "app/style_options.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(StyleOptions, TestedInOptionOrderWithTheirTags) {
    struct Row {
        TextStyle style;
        const char* control;
        const char* caption;
        const char* opening;
        const char* closing;
    };
    const Row expected[] = {
        {TextStyle::kNormal, "Option1", "normal", "", ""},
        {TextStyle::kBold, "Option2", "bold", "<b>", "</b>"},
        {TextStyle::kItalic, "Option3", "italic", "<i>", "</i>"},
        {TextStyle::kUnderline, "Option4", "u-line", "<u>", "</u>"},
        {TextStyle::kStrike, "Option5", "strike", "<s>", "</s>"},
    };
    ASSERT_EQ(std::size(expected), kStyleOptions.size());
    for (std::size_t i = 0; i < kStyleOptions.size(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(kStyleOptions[i].style, expected[i].style);
        EXPECT_EQ(kStyleOptions[i].control, expected[i].control);
        EXPECT_EQ(kStyleOptions[i].caption, expected[i].caption);
        const StyleOption& found = StyleOptionFor(expected[i].style);
        EXPECT_EQ(found.opening_tag, expected[i].opening);
        EXPECT_EQ(found.closing_tag, expected[i].closing);
    }
}

}  // namespace
}  // namespace lumivex
