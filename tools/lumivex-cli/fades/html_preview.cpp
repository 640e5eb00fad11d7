#include "fades/html_preview.h"

#include <cctype>

#include "fade/writers/dialect.h"
#include "fades/markup_looks.h"
#include "util/windows1252.h"

namespace lumivex::cli {
namespace {

bool IsSixHexDigits(std::string_view color) {
    if (color.size() != 6) return false;
    for (const char c : color) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string StyleOf(const MarkupLook& look) {
    std::string style;
    // Values from the markup go in only in a form that cannot leave their place: a colour
    // as exactly six hex digits (anything else is left out), a face as a CSS string.
    if (IsSixHexDigits(look.color)) style += "color:#" + look.color + ";";
    if (!look.face.empty()) style += "font-family:'" + CssStringText(look.face) + "';";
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

}  // namespace

std::string CssStringText(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || byte == ' ' || byte == '-' || byte == '_' || byte == '.' ||
            byte == ',' || byte >= 0x80) {
            out.push_back(c);
        } else if (byte == 0) {
            out += "\\FFFD ";  // CSS has no zero character
        } else {
            // A CSS escape: the code point in hex, ended by a space.
            out.push_back('\\');
            if (byte >= 0x10) out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
            out.push_back(' ');
        }
    }
    return out;
}

std::string MarkupToHtml(std::string_view markup) {
    std::string out;
    for (const LookRun& run : ReadMarkupLooks(markup)) {
        // The style is escaped as every attribute value is (its face's high bytes become
        // UTF-8 there too).
        out += "<span style=\"";
        for (const char c : StyleOf(run.look)) AppendEscaped(out, c);
        out += "\">";
        for (const char c : run.text) AppendEscaped(out, c);
        out += "</span>";
    }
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
        "p{margin:.3em 0;padding:.3em .6em;border-radius:4px;white-space:pre-wrap}"
        "p.dark{background:#111}</style></head><body>\n",
        file_);
}

HtmlPreviewFile::~HtmlPreviewFile() { Finish(); }

void HtmlPreviewFile::AddLine(std::string_view markup) { AddHtml(MarkupToHtml(markup)); }

void HtmlPreviewFile::AddStyledLine(const StyledLine& line) {
    std::string html = WriteLine(line, Dialect::kHtml);
    AddHtml(line.encoding == TextEncoding::kUtf8 ? html : Windows1252ToUtf8(html));
}

void HtmlPreviewFile::AddHtml(const std::string& html) {
    if (file_ == nullptr) return;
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
