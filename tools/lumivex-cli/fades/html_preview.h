#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "fade/styled_line.h"

namespace lumivex::cli {

// Renders one line of chat markup (Windows-1252) as HTML (UTF-8): every run of
// characters in one look becomes a span with its colour, weight, slant, lines and
// raise. Tags the chat client does not draw are dropped, as the client drops them.
std::string MarkupToHtml(std::string_view markup);

// A value for a quoted CSS string in a style attribute: letters, digits, space, "-", "_",
// ".", "," and the bytes above ASCII stay; every other character becomes a CSS escape
// ("'" is "\27 "), so a font face from the markup can end neither the string, nor the
// declaration, nor the attribute.
std::string CssStringText(std::string_view value);

// A standalone HTML page written line by line, so any number of lines can be previewed.
class HtmlPreviewFile {
public:
    explicit HtmlPreviewFile(const std::string& path);
    ~HtmlPreviewFile();
    HtmlPreviewFile(const HtmlPreviewFile&) = delete;
    HtmlPreviewFile& operator=(const HtmlPreviewFile&) = delete;

    bool ok() const { return file_ != nullptr; }
    void AddLine(std::string_view markup);
    // A styled line, as the html writer writes it.
    void AddStyledLine(const StyledLine& line);
    // Writes the page's end and closes the file; false when anything failed to write.
    bool Finish();

private:
    void AddHtml(const std::string& html);

    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace lumivex::cli
