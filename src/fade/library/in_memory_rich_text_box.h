#pragma once
#include <string>
#include <vector>

#include "fade/library/rich_text_box.h"

namespace lumivex {

struct RichCharacterFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    ColorValue color = 0;
    std::string font_name;
    int font_size = 10;
    friend bool operator==(const RichCharacterFormat&, const RichCharacterFormat&) = default;
};

// A rich-text box held in memory, behaving like a rich-edit control: every character
// carries its own format, and text typed at the caret takes the insertion format, which
// moving the caret resets to that of the character before it. Typing at the end costs
// time in proportion to the text typed.
class InMemoryRichTextBox final : public RichTextBox {
  public:
    explicit InMemoryRichTextBox(std::string font_name = "Arial", int font_size = 10);

    std::size_t SelStart() const override { return selection_start_; }
    void SetSelStart(std::size_t start) override;
    std::size_t SelLength() const override { return selection_length_; }
    void SetSelLength(std::size_t length) override;
    std::string SelText() const override;
    void SetSelText(std::string_view text) override;

    bool SelBold() const override { return SelectedFormat().bold; }
    void SetSelBold(bool on) override;
    bool SelItalic() const override { return SelectedFormat().italic; }
    void SetSelItalic(bool on) override;
    bool SelUnderline() const override { return SelectedFormat().underline; }
    void SetSelUnderline(bool on) override;
    bool SelStrikeThru() const override { return SelectedFormat().strike; }
    void SetSelStrikeThru(bool on) override;
    ColorValue SelColor() const override { return SelectedFormat().color; }
    void SetSelColor(ColorValue color) override;
    std::string SelFontName() const override { return SelectedFormat().font_name; }
    void SetSelFontName(std::string_view name) override;
    int SelFontSize() const override { return SelectedFormat().font_size; }
    void SetSelFontSize(int points) override;

    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override;
    void SetFont(std::string_view name) override;

    // The format of the character at `position` (which must be inside the text).
    const RichCharacterFormat& FormatAt(std::size_t position) const;

  private:
    const RichCharacterFormat& SelectedFormat() const;
    void ResetInsertionFormat();
    template <typename Change>
    void ChangeSelection(Change change);

    std::string text_;
    std::vector<RichCharacterFormat> formats_;  // one per character of text_
    RichCharacterFormat box_format_;
    RichCharacterFormat insertion_format_;
    std::size_t selection_start_ = 0;
    std::size_t selection_length_ = 0;
};

}  // namespace lumivex
