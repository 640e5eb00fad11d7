#include "chat_markup.h"

#include <array>
#include <utility>

namespace lumivex::practice {
namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsAsciiLetter(char c) {
    return AsciiLower(c) >= 'a' && AsciiLower(c) <= 'z';
}

std::string AsciiLowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = AsciiLower(c);
    return out;
}

int HexDigit(char c) {
    c = AsciiLower(c);
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The length of the tag starting at markup[0] == '<', or 0 when no tag starts there.
std::size_t TagLength(std::string_view markup) {
    std::size_t name = 1;
    if (name < markup.size() && markup[name] == '/')
        ++name;
    if (name >= markup.size() || !IsAsciiLetter(markup[name]))
        return 0;
    for (std::size_t i = name; i < markup.size(); ++i) {
        if (markup[i] == '>')
            return i + 1;
        if (markup[i] == '<')
            return 0;
    }
    return 0;
}

std::optional<std::uint32_t> NamedColor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 10> kNames{{
        {"black", 0x000000},
        {"white", 0xFFFFFF},
        {"red", 0xFF0000},
        {"green", 0x008000},
        {"blue", 0x0000FF},
        {"yellow", 0xFFFF00},
        {"purple", 0x800080},
        {"gray", 0x808080},
        {"orange", 0xFFA500},
        {"aqua", 0x00FFFF},
    }};
    for (const auto& [known, value] : kNames) {
        if (known == name)
            return value;
    }
    return std::nullopt;
}

// The colour of a font tag's color attribute ("color=#FF0000", "color=\"red\"").
std::optional<std::uint32_t> FontTagColor(std::string_view lower_tag) {
    std::size_t at = lower_tag.find("color");
    if (at == std::string_view::npos)
        return std::nullopt;
    at += 5;
    auto skip = [&](std::string_view chars) {
        while (at < lower_tag.size() && chars.find(lower_tag[at]) != std::string_view::npos)
            ++at;
    };
    skip(" ");
    if (at >= lower_tag.size() || lower_tag[at] != '=')
        return std::nullopt;
    ++at;
    skip(" \"'");
    const bool hashed = at < lower_tag.size() && lower_tag[at] == '#';
    if (hashed)
        ++at;
    std::size_t end = at;
    while (end < lower_tag.size() && lower_tag[end] != '"' && lower_tag[end] != '\'' &&
           lower_tag[end] != ' ' && lower_tag[end] != '>') {
        ++end;
    }
    const std::string_view value = lower_tag.substr(at, end - at);
    if (value.size() == 6) {
        std::uint32_t color = 0;
        bool all_hex = true;
        for (const char c : value) {
            const int digit = HexDigit(c);
            all_hex = all_hex && digit >= 0;
            color = color * 16 + static_cast<std::uint32_t>(digit < 0 ? 0 : digit);
        }
        if (all_hex)
            return color;
    }
    return hashed ? std::nullopt : NamedColor(value);
}

class Renderer {
  public:
    void Text(char c) {
        if (runs_.empty() || runs_.back().style != style_)
            runs_.push_back({{}, style_});
        runs_.back().text += c;
    }

    void Tag(std::string_view tag) {
        const std::string lower = AsciiLowerText(tag);
        const bool closing = lower[1] == '/';
        const std::size_t name_start = closing ? 2 : 1;
        std::size_t name_end = name_start;
        while (name_end < lower.size() && IsAsciiLetter(lower[name_end]))
            ++name_end;
        const std::string_view name =
            std::string_view(lower).substr(name_start, name_end - name_start);
        if (name == "b")
            style_.bold = !closing;
        if (name == "i")
            style_.italic = !closing;
        if (name == "u")
            style_.underline = !closing;
        if (name == "s")
            style_.strike = !closing;
        if (name == "font")
            closing ? CloseFont() : OpenFont(lower);
    }

    std::vector<StyledRun> Take() { return std::move(runs_); }

  private:
    void OpenFont(std::string_view lower_tag) {
        outer_colors_.push_back(style_.color);
        if (const auto color = FontTagColor(lower_tag))
            style_.color = color;
    }
    void CloseFont() {
        if (outer_colors_.empty())
            return;
        style_.color = outer_colors_.back();
        outer_colors_.pop_back();
    }

    RunStyle style_;
    std::vector<std::optional<std::uint32_t>> outer_colors_;
    std::vector<StyledRun> runs_;
};

}  // namespace

std::vector<StyledRun> RenderChatMarkup(std::string_view markup) {
    Renderer renderer;
    for (std::size_t i = 0; i < markup.size();) {
        const std::size_t tag = markup[i] == '<' ? TagLength(markup.substr(i)) : 0;
        if (tag > 0) {
            renderer.Tag(markup.substr(i, tag));
            i += tag;
        } else {
            renderer.Text(markup[i]);
            ++i;
        }
    }
    return renderer.Take();
}

}  // namespace lumivex::practice
