#include "fade/library/rich_text_markup.h"

#include <algorithm>

#include "fade/library/color_conversions.h"
#include "util/message_pump_hook.h"
#include "util/rounding.h"
#include "util/windows1252.h"

namespace lumivex {
namespace {

struct RunFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    ColorValue color = 0;
    std::string font_name = "Arial";
    int font_size = 10;
};

// Writes the opening or closing tag of one style at the first character and wherever the
// style changes.
void AppendStyleTag(std::string& markup, bool now, bool& recorded, bool first,
                    std::string_view opening, std::string_view closing) {
    if (first || now != recorded) {
        markup += now ? opening : closing;
        recorded = now;
    }
}

std::string_view Trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The face name of a "font face" tag body: between the first two double quotes (the
// closing quote is not part of the name), or unquoted the text behind the first "=".
std::string_view FaceName(std::string_view body) {
    const auto quote = body.find('"');
    if (quote != std::string_view::npos) {
        const auto closing = body.find('"', quote + 1);
        return body.substr(quote + 1, closing == std::string_view::npos ? std::string_view::npos
                                                                        : closing - quote - 1);
    }
    const auto equals = body.find('=');
    return equals == std::string_view::npos ? std::string_view{} : Trimmed(body.substr(equals + 1));
}

int HexChannel(std::string_view digits) {
    return static_cast<int>(RoundHalfEven(HexValue(digits)));
}

// Applies a tag to the format; false when the tag means nothing here and is dropped.
bool ApplyTag(std::string_view body, RunFormat& format) {
    const std::string lower = ToLower1252(body);
    if (lower == "b" || lower == "/b") {
        format.bold = lower == "b";
    } else if (lower == "i" || lower == "/i") {
        format.italic = lower == "i";
    } else if (lower == "u" || lower == "/u") {
        format.underline = lower == "u";
    } else if (lower == "s" || lower == "/s") {
        format.strike = lower == "s";
    } else if (lower.starts_with("font color")) {
        const auto hash = lower.find('#');
        if (hash == std::string::npos) {
            return false;
        }
        const std::string_view digits = std::string_view(lower).substr(hash + 1, 6);
        const std::string_view red = digits.substr(0, 2);
        const std::string_view green = digits.size() > 2 ? digits.substr(2, 2) : "";
        const std::string_view blue = digits.size() > 2 ? digits.substr(digits.size() - 2) : digits;
        format.color = ComposeColor(HexChannel(red), HexChannel(green), HexChannel(blue));
    } else if (lower.starts_with("font face")) {
        const std::string_view name = FaceName(lower);  // read lower-cased, like every tag
        if (name.empty()) {
            return false;
        }
        format.font_name = name;
    } else {
        return false;
    }
    return true;
}

// Types `run` at `position` and gives it the whole format at once, so the result does not
// depend on how the control carries formatting at its insertion point. Returns the
// position behind the typed text, as the box counts it.
std::size_t TypeRun(RichTextBox& box, std::size_t position, std::string_view run,
                    const RunFormat& format) {
    box.SetSelStart(position);
    box.SetSelText(run);
    const std::size_t end = box.SelStart();
    box.SetSelStart(position);
    box.SetSelLength(end - position);
    box.SetSelBold(format.bold);
    box.SetSelItalic(format.italic);
    box.SetSelUnderline(format.underline);
    box.SetSelStrikeThru(format.strike);
    box.SetSelColor(format.color);
    box.SetSelFontName(format.font_name);
    box.SetSelFontSize(format.font_size);
    box.SetSelStart(end);
    return end;
}

}  // namespace

std::string RichTextToMarkup(RichTextBox& box, std::size_t first, std::size_t last) {
    const std::size_t length = box.Text().size();
    if (length == 0 || first >= length || first > last) {
        return {};
    }
    last = std::min(last, length - 1);
    std::string markup;
    bool bold = false, underline = false, strike = false, italic = false;
    ColorValue color = 0;
    std::string font_name;
    PumpEvery pump(kCharactersPerPump);
    for (std::size_t i = first; i <= last; ++i) {
        pump.Step();
        box.SetSelStart(i);
        box.SetSelLength(1);
        const bool at_first = i == first;
        AppendStyleTag(markup, box.SelBold(), bold, at_first, "<b>", "</b>");
        AppendStyleTag(markup, box.SelUnderline(), underline, at_first, "<u>", "</u>");
        AppendStyleTag(markup, box.SelStrikeThru(), strike, at_first, "<s>", "</s>");
        AppendStyleTag(markup, box.SelItalic(), italic, at_first, "<i>", "</i>");
        const ColorValue now_color = box.SelColor();
        if (at_first || now_color != color) {
            const ColorChannels channels = ColorToChannels(now_color);
            markup += "<Font Color=#";
            AppendWebColorHex(markup, channels.red, channels.green, channels.blue);
            markup += '>';
            color = now_color;
        }
        std::string now_font = box.SelFontName();
        if (now_font != font_name) {
            markup += "<font face=\"";
            markup += now_font;
            markup += "\">";
            font_name = std::move(now_font);
        }
        markup += box.SelText();
    }
    return markup;
}

void MarkupToRichText(RichTextBox& box, std::string_view markup) {
    box.SetSelStart(0);
    box.SetFont("Arial");
    box.SetSelFontSize(10);
    box.SetSelBold(false);
    box.SetSelItalic(false);
    box.SetSelUnderline(false);
    box.SetSelStrikeThru(false);
    box.SetSelColor(0);
    box.SetText("");

    RunFormat format;
    std::size_t position = 0;
    std::string run;  // characters waiting to be typed in `format`
    // A "<" behind the last ">" has no ">" after it; knowing where that is keeps the walk
    // linear even for text full of unmatched "<".
    const std::size_t last_close = markup.rfind('>');
    PumpEvery pump(kCharactersPerPump);
    for (std::size_t i = 0; i < markup.size();) {
        pump.Step();
        const char c = markup[i];
        if (c != '<' || last_close == std::string_view::npos || last_close < i) {
            run += c;
            ++i;
            continue;
        }
        const std::size_t close = markup.find('>', i + 1);
        const std::string_view body = markup.substr(i + 1, close - i - 1);
        i = close + 1;
        RunFormat changed = format;
        if (ApplyTag(body, changed)) {
            if (!run.empty()) {
                position = TypeRun(box, position, run, format);
                run.clear();
            }
            format = std::move(changed);
        }
    }
    if (!run.empty()) {
        TypeRun(box, position, run, format);
    }
}

}  // namespace lumivex
