#pragma once
#include <windows.h>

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

}  // namespace lumivex::test_support
