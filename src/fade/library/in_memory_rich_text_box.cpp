#include "fade/library/in_memory_rich_text_box.h"

#include <algorithm>
#include <utility>

namespace lumivex {

InMemoryRichTextBox::InMemoryRichTextBox(std::string font_name, int font_size) {
    box_format_.font_name = std::move(font_name);
    box_format_.font_size = font_size;
    insertion_format_ = box_format_;
}

void InMemoryRichTextBox::SetSelStart(std::size_t start) {
    selection_start_ = std::min(start, text_.size());
    selection_length_ = 0;
    ResetInsertionFormat();
}

void InMemoryRichTextBox::SetSelLength(std::size_t length) {
    selection_length_ = std::min(length, text_.size() - selection_start_);
}

std::string InMemoryRichTextBox::SelText() const {
    return text_.substr(selection_start_, selection_length_);
}

void InMemoryRichTextBox::SetSelText(std::string_view text) {
    const RichCharacterFormat typed_format = SelectedFormat();
    const auto start = static_cast<std::ptrdiff_t>(selection_start_);
    const auto end = static_cast<std::ptrdiff_t>(selection_start_ + selection_length_);
    text_.replace(selection_start_, selection_length_, text);
    formats_.erase(formats_.begin() + start, formats_.begin() + end);
    formats_.insert(formats_.begin() + start, text.size(), typed_format);
    selection_start_ += text.size();
    selection_length_ = 0;
    insertion_format_ = typed_format;  // typing on goes on in the same format
}

template <typename Change>
void InMemoryRichTextBox::ChangeSelection(Change change) {
    if (selection_length_ == 0) {
        change(insertion_format_);
        return;
    }
    for (std::size_t i = selection_start_; i < selection_start_ + selection_length_; ++i) {
        change(formats_[i]);
    }
}

void InMemoryRichTextBox::SetSelBold(bool on) {
    ChangeSelection([on](RichCharacterFormat& f) { f.bold = on; });
}
void InMemoryRichTextBox::SetSelItalic(bool on) {
    ChangeSelection([on](RichCharacterFormat& f) { f.italic = on; });
}
void InMemoryRichTextBox::SetSelUnderline(bool on) {
    ChangeSelection([on](RichCharacterFormat& f) { f.underline = on; });
}
void InMemoryRichTextBox::SetSelStrikeThru(bool on) {
    ChangeSelection([on](RichCharacterFormat& f) { f.strike = on; });
}
void InMemoryRichTextBox::SetSelColor(ColorValue color) {
    ChangeSelection([color](RichCharacterFormat& f) { f.color = color; });
}
void InMemoryRichTextBox::SetSelFontName(std::string_view name) {
    ChangeSelection([name](RichCharacterFormat& f) { f.font_name = name; });
}
void InMemoryRichTextBox::SetSelFontSize(int points) {
    ChangeSelection([points](RichCharacterFormat& f) { f.font_size = points; });
}

void InMemoryRichTextBox::SetText(std::string_view text) {
    text_ = text;
    formats_.assign(text_.size(), box_format_);
    selection_start_ = 0;
    selection_length_ = 0;
    insertion_format_ = box_format_;
}

void InMemoryRichTextBox::SetFont(std::string_view name) {
    box_format_.font_name = name;
    insertion_format_.font_name = name;
    for (auto& format : formats_) {
        format.font_name = name;
    }
}

const RichCharacterFormat& InMemoryRichTextBox::FormatAt(std::size_t position) const {
    return formats_.at(position);
}

const RichCharacterFormat& InMemoryRichTextBox::SelectedFormat() const {
    return selection_length_ == 0 ? insertion_format_ : formats_[selection_start_];
}

void InMemoryRichTextBox::ResetInsertionFormat() {
    if (selection_start_ > 0) {
        insertion_format_ = formats_[selection_start_ - 1];
    } else if (!formats_.empty()) {
        insertion_format_ = formats_.front();
    } else {
        insertion_format_ = box_format_;
    }
}

}  // namespace lumivex
