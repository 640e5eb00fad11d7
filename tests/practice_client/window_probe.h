#pragma once
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

namespace lumivex::test_support {

// Looks at windows from the outside, the way the system does, with the window system's
// own calls (nothing of the system under test).
inline std::string ClassOf(HWND window) {
    char name[256] = {};
    const int length = ::GetClassNameA(window, name, sizeof name);
    return std::string(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

inline std::string TextOf(HWND window) {
    const auto length = ::SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const auto copied =
        ::SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

// The direct children in the window system's child order.
inline std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = ::FindWindowExA(parent, nullptr, nullptr, nullptr); child != nullptr;
         child = ::FindWindowExA(parent, child, nullptr, nullptr)) {
        children.push_back(child);
    }
    return children;
}

inline std::vector<std::string> ChildClassesOf(HWND parent) {
    std::vector<std::string> classes;
    for (HWND child : ChildrenOf(parent))
        classes.push_back(ClassOf(child));
    return classes;
}

inline HWND MdiArea() {
    return ::FindWindowExA(::FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
}

// Captions of the document windows, in child order.
inline std::vector<std::string> DocumentCaptions() {
    std::vector<std::string> captions;
    for (HWND child = ::FindWindowExA(MdiArea(), nullptr, "AOL Child", nullptr); child != nullptr;
         child = ::FindWindowExA(MdiArea(), child, "AOL Child", nullptr)) {
        captions.push_back(TextOf(child));
    }
    return captions;
}

inline HWND PeopleList(HWND room) {
    return ::FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr);
}

// What the ignore operations do to open a member window: select the entry, post a double click.
inline void DoubleClickEntry(HWND room, int index) {
    ::SendMessageA(PeopleList(room), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::PostMessageA(PeopleList(room), WM_LBUTTONDBLCLK, 0, 0);
}

// The first document window with a check box, a static, a glyph and two icons.
inline HWND FindMemberWindow() {
    for (HWND document = ::FindWindowExA(MdiArea(), nullptr, "AOL Child", nullptr); document;
         document = ::FindWindowExA(MdiArea(), document, "AOL Child", nullptr)) {
        HWND icon = ::FindWindowExA(document, nullptr, "_AOL_Icon", nullptr);
        if (::FindWindowExA(document, nullptr, "_AOL_Checkbox", nullptr) &&
            ::FindWindowExA(document, nullptr, "_AOL_Static", nullptr) &&
            ::FindWindowExA(document, nullptr, "_AOL_Glyph", nullptr) && icon &&
            ::FindWindowExA(document, icon, "_AOL_Icon", nullptr)) {
            return document;
        }
    }
    return nullptr;
}

inline HWND WaitForMemberWindow(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < deadline) {
        if (HWND window = FindMemberWindow())
            return window;
        ::Sleep(5);
    }
    return FindMemberWindow();
}

inline void PostedClick(HWND control) {
    ::PostMessageA(control, WM_LBUTTONDOWN, 0, 0);
    ::PostMessageA(control, WM_LBUTTONUP, 0, 0);
}

inline HWND Conversation(HWND room) {
    return ::FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
}
inline HWND InputBox(HWND room) {
    return ::FindWindowExA(room, Conversation(room), "RICHCNTL", nullptr);
}

// What the system does to send a line: set the room's second "RICHCNTL", then Enter.
inline void TypeLine(HWND room, const std::string& line) {
    ::SendMessageA(InputBox(room), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(line.c_str()));
    ::SendMessageA(InputBox(room), WM_CHAR, 13, 0);
}

}  // namespace lumivex::test_support
