#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "fade/color.h"

namespace lumivex {

// A rich-text box seen through its selection properties, the way the markup converters
// use it. Positions count characters from 0. Implemented by a real rich-edit control
// (Windows layer) and by InMemoryRichTextBox (portable, for tests).
class RichTextBox {
  public:
    virtual ~RichTextBox() = default;

    // Setting SelStart moves the caret there and empties the selection; SelLength then
    // selects that many characters from it. Both are clipped to the text.
    virtual std::size_t SelStart() const = 0;
    virtual void SetSelStart(std::size_t start) = 0;
    virtual std::size_t SelLength() const = 0;
    virtual void SetSelLength(std::size_t length) = 0;

    // Setting SelText replaces the selection with the text, in the formatting in force at
    // the selection, and leaves the caret behind the inserted text.
    virtual std::string SelText() const = 0;
    virtual void SetSelText(std::string_view text) = 0;

    // Formatting of the selection (of its first character), or of the insertion point
    // when nothing is selected.
    virtual bool SelBold() const = 0;
    virtual void SetSelBold(bool on) = 0;
    virtual bool SelItalic() const = 0;
    virtual void SetSelItalic(bool on) = 0;
    virtual bool SelUnderline() const = 0;
    virtual void SetSelUnderline(bool on) = 0;
    virtual bool SelStrikeThru() const = 0;
    virtual void SetSelStrikeThru(bool on) = 0;
    virtual ColorValue SelColor() const = 0;
    virtual void SetSelColor(ColorValue color) = 0;
    virtual std::string SelFontName() const = 0;
    virtual void SetSelFontName(std::string_view name) = 0;
    virtual int SelFontSize() const = 0;  // points
    virtual void SetSelFontSize(int points) = 0;

    // The whole content, one character per position. Setting it replaces everything in
    // the box's own font and puts the caret at 0.
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;

    // The box's font, by face name, for all of its text.
    virtual void SetFont(std::string_view name) = 0;
};

}  // namespace lumivex
