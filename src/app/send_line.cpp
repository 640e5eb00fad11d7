#include "app/send_line.h"

#include "fade/four_color_fade.h"

namespace lumivex {

std::string BuildSendLine(TextStyle style, const PreviewColors& colors, std::string_view text) {
    const StyleOption& option = StyleOptionFor(style);
    const FadedText faded =
        FadeFourColors(colors[0], colors[1], colors[2], colors[3], text, /*wavy=*/false);
    std::string line;
    line.reserve(option.opening_tag.size() + faded.size() + option.closing_tag.size());
    line.append(option.opening_tag).append(faded).append(option.closing_tag);
    return line;
}

std::optional<TextSpan> SentTextIn(std::string_view sent, std::string_view now) {
    if (now.starts_with(sent)) {
        return TextSpan{0, sent.size()};
    }
    if (now.ends_with(sent)) {
        return TextSpan{now.size() - sent.size(), sent.size()};
    }
    return std::nullopt;
}

}  // namespace lumivex
