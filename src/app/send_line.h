#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/style_options.h"
#include "fade/color.h"

namespace lumivex {

// The four colours of the main window's previews, colour 1 first.
using PreviewColors = std::array<ColorValue, 4>;

// The line the send button types into the chat room: the style's opening tag, the text
// faded across the four colours (FadeFourColors, not wavy), the style's closing tag.
std::string BuildSendLine(TextStyle style, const PreviewColors& colors, std::string_view text);

// A stretch of a text box's text, in characters from its start.
struct TextSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const TextSpan&) const = default;
};

// Where the text that was sent stands in what the text box holds once the line is in the
// room, for taking out only that: at the start (what the user typed during the send went
// behind it), else at the end (typed in front of it). nullopt when it is at neither: the
// user changed it, and the box is left as it is.
std::optional<TextSpan> SentTextIn(std::string_view sent, std::string_view now);

}  // namespace lumivex
