#include "fades/fade_options.h"

namespace lumivex::cli {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::vector<ColorValue> DefaultColors() {
    // Crimson, amber, green and blue: a rainbow-like run that reads on white and black.
    return {*ParseChatColor("FF0033"), *ParseChatColor("FF9900"), *ParseChatColor("33CC33"),
            *ParseChatColor("3366FF")};
}

std::optional<ColorValue> ParseChatColor(const std::string& text) {
    std::string digits = text;
    if (!digits.empty() && digits[0] == '#') digits.erase(0, 1);
    if (digits.size() != 6) return std::nullopt;
    int channels[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto high = HexDigit(digits[2 * i]);
        const auto low = HexDigit(digits[2 * i + 1]);
        if (!high || !low) return std::nullopt;
        channels[i] = *high * 16 + *low;
    }
    return ComposeColor(channels[0], channels[1], channels[2]);
}

const char* OpeningTag(Style style) {
    switch (style) {
        case Style::kBold: return "<b>";
        case Style::kItalic: return "<i>";
        case Style::kUnderline: return "<u>";
        case Style::kStrike: return "<s>";
        case Style::kNormal: break;
    }
    return "";
}

const char* ClosingTag(Style style) {
    switch (style) {
        case Style::kBold: return "</b>";
        case Style::kItalic: return "</i>";
        case Style::kUnderline: return "</u>";
        case Style::kStrike: return "</s>";
        case Style::kNormal: break;
    }
    return "";
}

}  // namespace lumivex::cli
