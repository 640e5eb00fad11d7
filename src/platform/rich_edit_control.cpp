/*
 * Creates rich-edit controls and reads or changes their selection, text and character format
 * through messages sent with SendPointerToWindow. RichEditFormat carries optional fields. FormatOf
 * turns the fields that are set into a CHARFORMAT2A whose mask names only those, so unset fields
 * leave the control's format alone, while SelectedRichEditFormat fills every field. The library
 * holding the control class is loaded once, on the first CreateRichEditControl.
 */
#include "platform/rich_edit_control.h"

#include <windows.h>
// windows.h first: the rich-edit header builds on its types.
#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/window_messages.h"

namespace lumivex {
namespace {

// Rich-edit messages through the one send function, which takes any message number.
SendResult SendRich(WindowHandle control, UINT message, WPARAM wparam, const void* pointer) {
    return SendPointerToWindow(control, static_cast<Message>(message), wparam, pointer);
}

bool LoadRichEditClasses() {
    // The function-local static runs LoadLibrary once; the handle is not kept, so the library
    // stays loaded.
    static const bool loaded = ::LoadLibraryA("riched20.dll") != nullptr;
    return loaded;
}

// Each optional that is set turns on its mask bit whatever its value, so a field set to false
// still switches that effect off.
DWORD MaskOf(const RichEditFormat& change) {
    DWORD mask = 0;
    if (change.bold)
        mask |= CFM_BOLD;
    if (change.italic)
        mask |= CFM_ITALIC;
    if (change.underline)
        mask |= CFM_UNDERLINE;
    if (change.strike)
        mask |= CFM_STRIKEOUT;
    if (change.color)
        mask |= CFM_COLOR;
    if (change.font_name)
        mask |= CFM_FACE;
    if (change.font_points)
        mask |= CFM_SIZE;
    return mask;
}

CHARFORMAT2A FormatOf(const RichEditFormat& change) {
    CHARFORMAT2A format{};
    format.cbSize = sizeof(format);
    format.dwMask = MaskOf(change);
    // Effect bits are set only for fields holding true; a bit left 0 under a set mask bit turns
    // that effect off.
    if (change.bold && *change.bold)
        format.dwEffects |= CFE_BOLD;
    if (change.italic && *change.italic)
        format.dwEffects |= CFE_ITALIC;
    if (change.underline && *change.underline)
        format.dwEffects |= CFE_UNDERLINE;
    if (change.strike && *change.strike)
        format.dwEffects |= CFE_STRIKEOUT;
    if (change.color) {
        format.crTextColor = static_cast<COLORREF>(*change.color) & 0x00FFFFFFu;  // not automatic
    }
    if (change.font_name) {
        // The face name is cut so at least one zero stays at the end of szFaceName, which format{}
        // has zeroed.
        const std::size_t length =
            std::min(change.font_name->size(), sizeof(format.szFaceName) - 1);
        std::memcpy(format.szFaceName, change.font_name->data(), length);
    }
    if (change.font_points) {
        // For example, 12 points becomes 240.
        format.yHeight = *change.font_points * 20;  // twips
    }
    return format;
}

}  // namespace

WindowHandle CreateRichEditControl(WindowHandle parent, int left, int top, int width, int height) {
    if (!LoadRichEditClasses()) {
        return nullptr;
    }
    // Without a parent the control is a popup window, since a child window needs a parent.
    const DWORD style =
        (parent != nullptr ? WS_CHILD : WS_POPUP) | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL;
    return ::CreateWindowExA(0, "RichEdit20A", "", style, left, top, width, height, parent, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr);
}

void DestroyRichEditControl(WindowHandle control) {
    if (control != nullptr) {
        ::DestroyWindow(control);
    }
}

void SelectRichEditRange(WindowHandle control, int32_t start, int32_t end) {
    // A start of 0 and an end of -1 select all of the text, as EM_EXSETSEL defines them.
    CHARRANGE range{start, end};
    SendRich(control, EM_EXSETSEL, 0, &range);
}

RichEditRange SelectedRichEditRange(WindowHandle control) {
    CHARRANGE range{0, 0};
    // A failed send leaves the range at 0 to 0, so reading the selected text then gives nothing.
    SendRich(control, EM_EXGETSEL, 0, &range);
    return {range.cpMin, range.cpMax};
}

std::string SelectedRichEditText(WindowHandle control) {
    const RichEditRange range = SelectedRichEditRange(control);
    // An empty or reversed range reads nothing.
    if (range.end <= range.start) {
        return {};
    }
    // Two bytes a character leaves room should the code page ever need them.
    std::vector<char> buffer(static_cast<std::size_t>(range.end - range.start) * 2 + 1, '\0');
    // EM_GETSELTEXT answers with the number of characters copied, not counting the terminating
    // zero.
    const auto copied = SendRich(control, EM_GETSELTEXT, 0, buffer.data());
    if (!copied) {
        return {};
    }
    return std::string(buffer.data(), std::min<std::size_t>(static_cast<std::size_t>(copied.value),
                                                            buffer.size() - 1));
}

void ReplaceRichEditSelection(WindowHandle control, std::string_view text) {
    const std::string terminated(text);
    SendRich(control, EM_REPLACESEL, FALSE, terminated.c_str());
}

std::string RichEditText(WindowHandle control) {
    // GTL_NUMBYTES with CP_ACP asks for the length in bytes of the code-page text, so multibyte
    // characters fit; GTL_PRECISE makes that count exact.
    GETTEXTLENGTHEX length_query{GTL_PRECISE | GTL_NUMBYTES, CP_ACP};
    const auto length =
        SendRich(control, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length_query), nullptr);
    if (!length || length.value <= 0) {
        return {};
    }
    // One extra byte holds the terminating zero, and cb tells the control the buffer's whole size.
    std::vector<char> buffer(static_cast<std::size_t>(length.value) + 1, '\0');
    GETTEXTEX query{};
    query.cb = static_cast<DWORD>(buffer.size());
    query.flags = GT_DEFAULT;  // a paragraph break as one CR, as positions count it
    query.codepage = CP_ACP;
    const auto copied =
        SendRich(control, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&query), buffer.data());
    if (!copied) {
        return {};
    }
    return std::string(buffer.data(), std::min<std::size_t>(static_cast<std::size_t>(copied.value),
                                                            buffer.size() - 1));
}

void SetRichEditText(WindowHandle control, std::string_view text) {
    SendSetText(control, text);
}

RichEditFormat SelectedRichEditFormat(WindowHandle control) {
    CHARFORMAT2A format{};
    format.cbSize = sizeof(format);
    SendRich(control, EM_GETCHARFORMAT, SCF_SELECTION, &format);
    RichEditFormat read;
    read.bold = (format.dwEffects & CFE_BOLD) != 0;
    read.italic = (format.dwEffects & CFE_ITALIC) != 0;
    read.underline = (format.dwEffects & CFE_UNDERLINE) != 0;
    read.strike = (format.dwEffects & CFE_STRIKEOUT) != 0;
    // Automatic colour leaves crTextColor without meaning, so the system's window-text colour is
    // reported instead.
    const COLORREF color = (format.dwEffects & CFE_AUTOCOLOR) != 0 ? ::GetSysColor(COLOR_WINDOWTEXT)
                                                                   : format.crTextColor;
    read.color = static_cast<int32_t>(color & 0x00FFFFFFu);
    read.font_name =
        std::string(format.szFaceName, ::strnlen(format.szFaceName, sizeof(format.szFaceName)));
    // Twips convert to points rounding down: 230 twips gives 11.
    read.font_points = static_cast<int>(format.yHeight / 20);
    return read;
}

void FormatRichEditSelection(WindowHandle control, const RichEditFormat& change) {
    CHARFORMAT2A format = FormatOf(change);
    SendRich(control, EM_SETCHARFORMAT, SCF_SELECTION, &format);
}

void FormatAllRichEditText(WindowHandle control, const RichEditFormat& change) {
    CHARFORMAT2A format = FormatOf(change);
    SendRich(control, EM_SETCHARFORMAT, SCF_ALL, &format);
    // SCF_ALL changes the existing text and SCF_DEFAULT changes the format new text gets, so text
    // typed later keeps the change.
    SendRich(control, EM_SETCHARFORMAT, SCF_DEFAULT, &format);
}

}  // namespace lumivex
