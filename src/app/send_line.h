#pragma once
#include <array>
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

}  // namespace lumivex
