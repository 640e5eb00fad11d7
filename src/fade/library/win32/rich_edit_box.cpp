#include "fade/library/win32/rich_edit_box.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/rich_edit_control.h"

namespace lumivex {
namespace {

// Changes one field of the selection's format.
template <typename Field, typename Value>
void FormatSelection(WindowHandle control, Field RichEditFormat::*field, Value value) {
    RichEditFormat change;
    change.*field = std::move(value);
    FormatRichEditSelection(control, change);
}

int32_t Position(std::size_t position) {
    return static_cast<int32_t>(
        std::min<std::size_t>(position, std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::size_t RichEditBox::SelStart() const {
    return static_cast<std::size_t>(std::max(SelectedRichEditRange(control_).start, 0));
}

void RichEditBox::SetSelStart(std::size_t start) {
    SelectRichEditRange(control_, Position(start), Position(start));
}

std::size_t RichEditBox::SelLength() const {
    const RichEditRange range = SelectedRichEditRange(control_);
    return static_cast<std::size_t>(std::max(range.end - range.start, 0));
}

void RichEditBox::SetSelLength(std::size_t length) {
    const int32_t start = SelectedRichEditRange(control_).start;
    const auto end =
        static_cast<int64_t>(start) +
        static_cast<int64_t>(std::min<std::size_t>(length, std::numeric_limits<int32_t>::max()));
    SelectRichEditRange(
        control_, start,
        static_cast<int32_t>(std::min<int64_t>(end, std::numeric_limits<int32_t>::max())));
}

std::string RichEditBox::SelText() const {
    return SelectedRichEditText(control_);
}
void RichEditBox::SetSelText(std::string_view text) {
    ReplaceRichEditSelection(control_, text);
}

bool RichEditBox::SelBold() const {
    return *SelectedRichEditFormat(control_).bold;
}
void RichEditBox::SetSelBold(bool on) {
    FormatSelection(control_, &RichEditFormat::bold, on);
}
bool RichEditBox::SelItalic() const {
    return *SelectedRichEditFormat(control_).italic;
}
void RichEditBox::SetSelItalic(bool on) {
    FormatSelection(control_, &RichEditFormat::italic, on);
}
bool RichEditBox::SelUnderline() const {
    return *SelectedRichEditFormat(control_).underline;
}
void RichEditBox::SetSelUnderline(bool on) {
    FormatSelection(control_, &RichEditFormat::underline, on);
}
bool RichEditBox::SelStrikeThru() const {
    return *SelectedRichEditFormat(control_).strike;
}
void RichEditBox::SetSelStrikeThru(bool on) {
    FormatSelection(control_, &RichEditFormat::strike, on);
}
ColorValue RichEditBox::SelColor() const {
    return *SelectedRichEditFormat(control_).color;
}
void RichEditBox::SetSelColor(ColorValue color) {
    FormatSelection(control_, &RichEditFormat::color, color);
}
std::string RichEditBox::SelFontName() const {
    return *SelectedRichEditFormat(control_).font_name;
}
void RichEditBox::SetSelFontName(std::string_view name) {
    FormatSelection(control_, &RichEditFormat::font_name, std::string(name));
}
int RichEditBox::SelFontSize() const {
    return *SelectedRichEditFormat(control_).font_points;
}
void RichEditBox::SetSelFontSize(int points) {
    FormatSelection(control_, &RichEditFormat::font_points, points);
}

std::string RichEditBox::Text() const {
    return RichEditText(control_);
}
void RichEditBox::SetText(std::string_view text) {
    SetRichEditText(control_, text);
}
void RichEditBox::SetFont(std::string_view name) {
    RichEditFormat change;
    change.font_name = std::string(name);
    FormatAllRichEditText(control_, change);
}

}  // namespace lumivex
