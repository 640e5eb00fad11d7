#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivex::practice {

struct RunStyle {
    std::optional<std::uint32_t> color;  // 0xRRGGBB as the tag writes it; none: default
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool operator==(const RunStyle&) const = default;
};

struct StyledRun {
    std::string text;
    RunStyle style;
};

// How the conversation shows a chat line: the tags are taken out and style the text
// after them. <b> <i> <u> <s> switch bold, italic, underline and strike-through on and
// their closing tags off; <font color=...> (any letter case, "#RRGGBB", red first, or
// a plain colour name, quotes allowed) sets the colour until </font> brings back the
// one before. Any other tag (a '<', an optional '/', a letter, then up to the next '>')
// is hidden; a '<' that starts no tag is text. Adjacent text of one style is one run.
std::vector<StyledRun> RenderChatMarkup(std::string_view markup);

}  // namespace lumivex::practice
