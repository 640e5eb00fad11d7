#pragma once
#include <windows.h>

#include <string>

namespace lumivex::practice {

// One child of a document window as a scenario gives it.
struct ChildWindowPlan {
    std::string class_name;
    std::string text;
};

// Makes a child control of `parent` of the named class, with the style that class has in
// the client: rich-text boxes multi-line, the people list notifying, the check box an
// automatic one. Classes the window system does not know become panels. Children are
// made in the order of the calls, which is the order the window system lists them in.
// `place` is in pixels at 96 dots per inch (layout.h); the text shows in ControlFont().
HWND CreateChildControl(HWND parent, const ChildWindowPlan& child, const RECT& place, int id);

}  // namespace lumivex::practice
