#include "fades/markup_looks.h"

#include <cctype>

#include "util/windows1252.h"

namespace lumivex::cli {
namespace {

// The value after "name=" in a tag body: a quoted value runs to its closing quote,
// a bare one to the next space; a "#" in front is dropped.
std::string AttributeValue(const std::string& body, const std::string& name) {
    const std::size_t at = body.find(name + "=");
    if (at == std::string::npos) return {};
    std::size_t i = at + name.size() + 1;
    const bool quoted = i < body.size() && body[i] == '"';
    if (quoted) ++i;
    if (i < body.size() && body[i] == '#') ++i;
    const std::size_t end = body.find(quoted ? '"' : ' ', i);
    return body.substr(i, end == std::string::npos ? std::string::npos : end - i);
}

std::string SixHexDigits(const std::string& value) {
    std::string digits;
    for (char c : value) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) break;
        digits += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (digits.empty()) return {};
    digits.resize(6, '0');
    return digits;
}

void ApplyTag(const std::string& body, MarkupLook& look) {
    if (body == "b") look.bold = true;
    else if (body == "/b") look.bold = false;
    else if (body == "i") look.italic = true;
    else if (body == "/i") look.italic = false;
    else if (body == "u") look.underline = true;
    else if (body == "/u") look.underline = false;
    else if (body == "s") look.strike = true;
    else if (body == "/s") look.strike = false;
    else if (body == "sup") look.raise = 1;
    else if (body == "sub") look.raise = -1;
    else if (body == "/sup" || body == "/sub") look.raise = 0;
    else if (body.starts_with("font")) {
        const std::string color = SixHexDigits(AttributeValue(body, "color"));
        if (!color.empty()) look.color = color;
        const std::string face = AttributeValue(body, "face");
        if (!face.empty()) look.face = face;
    }
}

}  // namespace

std::vector<LookRun> ReadMarkupLooks(std::string_view markup) {
    std::vector<LookRun> runs;
    MarkupLook look;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '<') {
            const std::size_t end = markup.find('>', i + 1);
            if (end != std::string_view::npos) {
                ApplyTag(ToLower1252(markup.substr(i + 1, end - i - 1)), look);
                i = end;
                continue;
            }
        }
        if (runs.empty() || !(runs.back().look == look)) runs.push_back({look, {}});
        runs.back().text.push_back(markup[i]);
    }
    return runs;
}

}  // namespace lumivex::cli
