/*
 * Builds the toolbar's keyword box and acts on what is typed into it. BuildKeywordBox puts an Edit
 * field inside an "_AOL_Combobox" panel and subclasses the field. A per-field KeywordField, kept
 * in GWLP_USERDATA, carries the desktop and the Edit procedure. On Enter, FieldProc hands the
 * field's text to OpenKeyword, which records it and opens the window for the links it knows. The
 * KeywordField is freed when the field is destroyed.
 */
#include "keyword_box.h"

#include "desktop.h"
#include "layout.h"
#include "panel_class.h"
#include "send_instant_message_window.h"

namespace lumivex::practice {
namespace {

// Owned by its field: created in BuildKeywordBox and deleted by FieldProc on WM_NCDESTROY.
struct KeywordField {
    Desktop& desktop;
    WNDPROC edit_proc;
};

std::string FieldText(HWND field) {
    const int length = ::GetWindowTextLengthA(field);
    // One byte more than the length for the NUL; a negative length counts as zero.
    std::string text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, '\0');
    const int copied = ::GetWindowTextA(field, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied < 0 ? 0 : copied));
    return text;
}

std::string WithoutOuterSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // E.g. "  ab c " gives first 2 and last 5, so the result is "ab c".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* keyword = reinterpret_cast<KeywordField*>(::GetWindowLongPtrA(field, GWLP_USERDATA));
    // With no KeywordField there is no Edit procedure to forward to.
    if (keyword == nullptr)
        return ::DefWindowProcA(field, message, wparam, lparam);
    // Copied before the switch, because WM_NCDESTROY deletes the struct while the final forward
    // still needs the procedure.
    const WNDPROC edit_proc = keyword->edit_proc;
    switch (message) {
        case WM_CHAR:
            // Enter is consumed here and returns 0, so the Edit procedure never sees the CR.
            if (wparam == '\r') {
                keyword->desktop.HandleSlowly("keyword");
                OpenKeyword(keyword->desktop, FieldText(field));
                return 0;
            }
            break;
        // User data is cleared and the Edit procedure restored before the delete, so no later
        // message reaches the freed struct.
        case WM_NCDESTROY:
            ::SetWindowLongPtrA(field, GWLP_USERDATA, 0);
            ::SetWindowLongPtrA(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(edit_proc));
            delete keyword;
            break;
        default:
            break;
    }
    return ::CallWindowProcA(edit_proc, field, message, wparam, lparam);
}

}  // namespace

bool BuildKeywordBox(Desktop& desktop, HWND strip, const RECT& place) {
    auto* instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(strip, GWLP_HINSTANCE));
    if (!EnsurePanelClass(instance, "_AOL_Combobox"))
        return false;
    HWND combo = ::CreateWindowExA(0, "_AOL_Combobox", "", WS_CHILD | WS_VISIBLE, place.left,
                                   place.top, place.right - place.left, place.bottom - place.top,
                                   strip, nullptr, instance, nullptr);
    if (combo == nullptr)
        return false;
    // A scaled 2-pixel inset on every side; at 96 dpi the field is 4 pixels narrower and shorter
    // than the panel.
    const int edge = Scaled(2);
    HWND field =
        ::CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, edge, edge,
                          place.right - place.left - 2 * edge, place.bottom - place.top - 2 * edge,
                          combo, nullptr, instance, nullptr);
    if (field == nullptr)
        return false;
    ::SendMessageA(field, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
    // User data is set before the subclass, so FieldProc always finds the struct; edit_proc is
    // filled by the returned old procedure.
    auto* keyword = new KeywordField{desktop, nullptr};
    ::SetWindowLongPtrA(field, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(keyword));
    keyword->edit_proc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FieldProc)));
    return true;
}

void OpenKeyword(Desktop& desktop, const std::string& text) {
    desktop.transcript().Write("keyword", {{"text", text}});
    const std::string keyword = WithoutOuterSpaces(text);
    const std::string im_link = kInstantMessageLink;
    if (keyword.starts_with(im_link)) {
        OpenSendInstantMessageWindow(desktop, keyword.substr(im_link.size()));
    } else if (keyword == kParentalControlsLink) {
        desktop.services().OpenParentalControls();
    }
}

}  // namespace lumivex::practice
