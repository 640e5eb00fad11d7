/*
 * Appends chat lines to a rich-edit conversation control. Each line is a plain "sender:" TAB
 * prefix followed by the runs that RenderChatMarkup makes from the markup. Every run is written
 * the same way: the caret is put at the end, that empty selection gets the run's character format,
 * and the text replaces it, so the text takes on that format.
 */
#include "conversation_view.h"

#include <richedit.h>

#include "chat_markup.h"

namespace lumivex::practice {
namespace {

COLORREF ToColorRef(std::uint32_t rgb) {
    // Unpacks 0xRRGGBB into a COLORREF, for example 0xFF8000 becomes RGB(255, 128, 0).
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Writes `text` at the end of the conversation in `style`.
void AppendRun(HWND conversation, const std::string& text, const RunStyle& style) {
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    // All five effects are in the mask, so an effect the run does not ask for is cleared rather
    // than carried over from the run before.
    format.dwMask = CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    // A run without a colour gets CFE_AUTOCOLOR, so it shows in the control's default text colour.
    format.dwEffects = (style.color ? 0 : CFE_AUTOCOLOR) | (style.bold ? CFE_BOLD : 0) |
                       (style.italic ? CFE_ITALIC : 0) | (style.underline ? CFE_UNDERLINE : 0) |
                       (style.strike ? CFE_STRIKEOUT : 0);
    format.crTextColor = style.color ? ToColorRef(*style.color) : 0;
    ::SendMessageA(conversation, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    ::SendMessageA(conversation, EM_SETCHARFORMAT, SCF_SELECTION,
                   reinterpret_cast<LPARAM>(&format));
    ::SendMessageA(conversation, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

void AppendChatLine(HWND conversation, const std::string& sender, const std::string& markup) {
    // An empty control gets no leading CR LF, so the conversation does not start with a blank
    // line.
    const bool first_line = ::GetWindowTextLengthA(conversation) == 0;
    // The prefix uses a default RunStyle, so it is never coloured or styled by the markup.
    AppendRun(conversation, (first_line ? "" : "\r\n") + sender + ":\t", RunStyle{});
    for (const StyledRun& run : RenderChatMarkup(markup))
        AppendRun(conversation, run.text, run.style);
    ::SendMessageA(conversation, WM_VSCROLL, SB_BOTTOM, 0);
}

}  // namespace lumivex::practice
