#include "html_preview.h"

#include <cctype>

#include "util/windows1252.h"

namespace lumivex::cli {
namespace {

struct Look {
    std::string color;  // six hex digits, or empty for the page's colour
    std::string face;
    bool bold = false, italic = false, underline = false, strike = false;
    int raise = 0;  // 1 superscript, -1 subscript
    friend bool operator==(const Look&, const Look&) = default;
};

std::string StyleOf(const Look& look) {
    std::string style;
    if (!look.color.empty()) style += "color:#" + look.color + ";";
    if (!look.face.empty()) style += "font-family:'" + look.face + "';";
    if (look.bold) style += "font-weight:bold;";
    if (look.italic) style += "font-style:italic;";
    if (look.underline || look.strike) {
        style += "text-decoration:";
        if (look.underline) style += " underline";
        if (look.strike) style += " line-through";
        style += ";";
    }
    if (look.raise > 0) style += "vertical-align:super;font-size:smaller;";
    if (look.raise < 0) style += "vertical-align:sub;font-size:smaller;";
    return style;
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: AppendWindows1252AsUtf8(std::string_view(&c, 1), out);
    }
}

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

void ApplyTag(const std::string& body, Look& look) {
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

std::string MarkupToHtml(std::string_view markup) {
    std::string out;
    Look look, span_look;
    bool span_open = false;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '<') {
            const std::size_t end = markup.find('>', i + 1);
            if (end != std::string_view::npos) {
                ApplyTag(ToLower1252(markup.substr(i + 1, end - i - 1)), look);
                i = end;
                continue;
            }
        }
        if (!span_open || !(look == span_look)) {
            if (span_open) out += "</span>";
            out += "<span style=\"" + StyleOf(look) + "\">";
            span_look = look;
            span_open = true;
        }
        AppendEscaped(out, markup[i]);
    }
    if (span_open) out += "</span>";
    return out;
}

HtmlPreviewFile::HtmlPreviewFile(const std::string& path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        failed_ = true;
        return;
    }
    std::fputs(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Lumivex preview</title>\n"
        "<style>body{background:#fff;font:15px 'Arial Narrow',Arial,sans-serif;margin:2em}"
        "p{margin:.3em 0;padding:.3em .6em;border-radius:4px}"
        "p.dark{background:#111}</style></head><body>\n",
        file_);
}

HtmlPreviewFile::~HtmlPreviewFile() { Finish(); }

void HtmlPreviewFile::AddLine(std::string_view markup) {
    if (file_ == nullptr) return;
    const std::string html = MarkupToHtml(markup);
    // Each line twice, on light and on dark, as chat rooms come in both.
    std::string block = "<p>" + html + "</p>\n<p class=\"dark\">" + html + "</p>\n";
    if (std::fwrite(block.data(), 1, block.size(), file_) != block.size()) failed_ = true;
}

bool HtmlPreviewFile::Finish() {
    if (file_ == nullptr) return !failed_;
    std::fputs("</body></html>\n", file_);
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace lumivex::cli
