/*
 * Builds the client's message box from an in-memory dialog template and runs it modelessly.
 * TemplateBuilder lays the template down as 16-bit words, and ShowClientMessageBox passes it to
 * CreateDialogIndirectParamA along with a heap-allocated OpenBox. BoxProc stores that OpenBox in
 * DWLP_USER at WM_INITDIALOG and deletes it at WM_DESTROY. Answer writes its transcript record
 * before destroying the box, while the OpenBox still exists. CloseClientMessageBoxes destroys
 * boxes directly, bypassing Answer, so it writes no record.
 */
#include "client_message_box.h"

#include <string>
#include <vector>

#include "desktop.h"

namespace lumivex::practice {
namespace {

constexpr char kDialogClass[] = "#32770";
// The static text's id, used both in the template and by SetDlgItemTextA.
constexpr WORD kTextId = 100;

// What a box needs while it is open; deleted with its window.
struct OpenBox {
    // The desktop whose transcript records the answer; the box does not own it.
    Desktop* desktop;
    std::string text;
};

// A dialog template in memory: the box with its text and its one button. Sizes are in
// dialog units.
class TemplateBuilder {
  public:
    // Low word first, which lays the DWORD out in memory the way the template format reads it.
    void Dword(DWORD value) {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void Word(WORD value) { words_.push_back(value); }
    // Each wide character becomes one word, then a zero word, so L"OK" adds three words.
    void Text(const wchar_t* text) {
        while (*text != L'\0')
            words_.push_back(static_cast<WORD>(*text++));
        words_.push_back(0);
    }
    void Place(short x, short y, short cx, short cy) {
        for (short value : {x, y, cx, cy})
            words_.push_back(static_cast<WORD>(value));
    }
    // words_ counts 2-byte words, so an odd count would put the next item 2 bytes off a DWORD
    // boundary from the template's start.
    void AlignToDword() {
        if (words_.size() % 2 != 0)
            words_.push_back(0);
    }
    // A control: its class by the window system's atom (0x80 button, 0x82 static).
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD class_atom,
              const wchar_t* text) {
        AlignToDword();
        Dword(style);
        Dword(0);
        Place(x, y, cx, cy);
        Word(id);
        // 0xFFFF marks the next word as a class atom instead of a class-name string.
        Word(0xFFFF);
        Word(class_atom);
        Text(text);
        Word(0);  // no creation data
    }
    // The pointer holds only while this builder lives and is not appended to.
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

  private:
    std::vector<WORD> words_;
};

TemplateBuilder BoxTemplate() {
    TemplateBuilder box;
    // DS_SETFONT is what makes the point size and face name after the caption part of the
    // template.
    box.Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT);
    box.Dword(0);
    // Must equal the number of Item calls below.
    box.Word(2);  // controls
    box.Place(120, 80, 200, 64);
    box.Word(0);  // no menu
    box.Word(0);  // the dialog class, "#32770"
    box.Text(L"America Online");
    box.Word(8);
    box.Text(L"MS Shell Dlg");
    // Left empty here; WM_INITDIALOG fills it from OpenBox.
    box.Item(WS_CHILD | WS_VISIBLE | SS_LEFT, 8, 8, 184, 28, kTextId, 0x82, L"");
    box.Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 75, 42, 50, 14, IDOK, 0x80,
             L"OK");
    return box;
}

// An empty button name records a close without the button. DestroyWindow then triggers WM_DESTROY,
// which frees the OpenBox.
void Answer(HWND box, const char* button) {
    auto* open = reinterpret_cast<OpenBox*>(::GetWindowLongPtrA(box, DWLP_USER));
    if (open != nullptr) {
        open->desktop->transcript().Write("message_box_answered",
                                          {{"text", open->text}, {"button", std::string(button)}});
    }
    ::DestroyWindow(box);
}

INT_PTR CALLBACK BoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_INITDIALOG: {
            // lparam is the OpenBox given to CreateDialogIndirectParamA; returning TRUE lets the
            // dialog manager set the default focus.
            auto* open = reinterpret_cast<OpenBox*>(lparam);
            ::SetWindowLongPtrA(box, DWLP_USER, lparam);
            ::SetDlgItemTextA(box, kTextId, open->text.c_str());
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wparam) == IDOK && HIWORD(wparam) == BN_CLICKED) {
                Answer(box, "OK");
                return TRUE;
            }
            if (LOWORD(wparam) == IDCANCEL) {
                Answer(box, "");
                return TRUE;
            }
            return FALSE;
        case WM_CLOSE:
            Answer(box, "");
            return TRUE;
        case WM_DESTROY:
            // Zeroing DWLP_USER makes any later Answer on this box find null and write nothing.
            delete reinterpret_cast<OpenBox*>(::GetWindowLongPtrA(box, DWLP_USER));
            ::SetWindowLongPtrA(box, DWLP_USER, 0);
            return FALSE;
        default:
            return FALSE;
    }
}

BOOL CALLBACK DestroyIfBoxOf(HWND window, LPARAM frame) {
    // Sixteen bytes hold "#32770"; a longer name is cut short and can never match.
    char class_name[16] = {};
    ::GetClassNameA(window, class_name, sizeof class_name);
    // All three checks must hold, so other dialogs owned by the frame, or boxes of another frame,
    // are left alone.
    if (std::string_view(class_name) == kDialogClass &&
        ::GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(frame) &&
        ::GetWindowLongPtrA(window, DWLP_DLGPROC) == reinterpret_cast<LONG_PTR>(&BoxProc)) {
        ::DestroyWindow(window);
    }
    // TRUE keeps the enumeration going, so every matching box is destroyed.
    return TRUE;
}

}  // namespace

HWND Desktop::ShowClientMessageBox(const std::string& text) {
    // Freed here only when creation fails; otherwise WM_DESTROY frees it.
    auto* open = new OpenBox{this, text};
    const TemplateBuilder box_template = BoxTemplate();
    auto* instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(frame(), GWLP_HINSTANCE));
    HWND box = ::CreateDialogIndirectParamA(instance, box_template.get(), frame(), &BoxProc,
                                            reinterpret_cast<LPARAM>(open));
    if (box == nullptr) {
        delete open;
        return nullptr;
    }
    // The record is written only once the box exists.
    transcript_.Write("message_box", {{"text", text}});
    return box;
}

void CloseClientMessageBoxes(HWND frame) {
    ::EnumThreadWindows(::GetCurrentThreadId(), &DestroyIfBoxOf, reinterpret_cast<LPARAM>(frame));
}

}  // namespace lumivex::practice
