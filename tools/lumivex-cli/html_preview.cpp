#include "html_preview.h"

#include "fade/writers/dialect.h"
#include "markup_looks.h"
#include "util/windows1252.h"

namespace lumivex::cli {
namespace {

std::string StyleOf(const MarkupLook& look) {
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

}  // namespace

std::string MarkupToHtml(std::string_view markup) {
    std::string out;
    for (const LookRun& run : ReadMarkupLooks(markup)) {
        out += "<span style=\"" + StyleOf(run.look) + "\">";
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
        "p{margin:.3em 0;padding:.3em .6em;border-radius:4px}"
        "p.dark{background:#111}</style></head><body>\n",
        file_);
}

HtmlPreviewFile::~HtmlPreviewFile() { Finish(); }

void HtmlPreviewFile::AddLine(std::string_view markup) { AddHtml(MarkupToHtml(markup)); }

void HtmlPreviewFile::AddStyledLine(const StyledLine& line) {
    AddHtml(Windows1252ToUtf8(WriteLine(line, Dialect::kHtml)));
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
