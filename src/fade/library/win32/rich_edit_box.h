#pragma once
#include "fade/library/rich_text_box.h"
#include "platform/window_handle.h"

namespace lumivex {

// A rich-edit control of this program's own, seen as a RichTextBox. It does not own the
// control: whoever made the control destroys it.
class RichEditBox final : public RichTextBox {
  public:
    explicit RichEditBox(WindowHandle control) : control_(control) {}
    WindowHandle control() const { return control_; }

    std::size_t SelStart() const override;
    void SetSelStart(std::size_t start) override;
    std::size_t SelLength() const override;
    void SetSelLength(std::size_t length) override;
    std::string SelText() const override;
    void SetSelText(std::string_view text) override;

    bool SelBold() const override;
    void SetSelBold(bool on) override;
    bool SelItalic() const override;
    void SetSelItalic(bool on) override;
    bool SelUnderline() const override;
    void SetSelUnderline(bool on) override;
    bool SelStrikeThru() const override;
    void SetSelStrikeThru(bool on) override;
    ColorValue SelColor() const override;
    void SetSelColor(ColorValue color) override;
    std::string SelFontName() const override;
    void SetSelFontName(std::string_view name) override;
    int SelFontSize() const override;
    void SetSelFontSize(int points) override;

    std::string Text() const override;
    void SetText(std::string_view text) override;
    void SetFont(std::string_view name) override;

  private:
    WindowHandle control_;
};

}  // namespace lumivex
