#pragma once
#include "platform/window_handle.h"

namespace lumivex {

// Slides one of this program's top-level windows off the screen, 300 twips a pass.
// Every pass pumps messages first, then reads where the window is (so a handler that
// moved it meanwhile changes where the slide goes on from) and moves it. The window
// stays where the last pass left it; it is not hidden. A slide ends early when the
// window has gone or refuses to move, since it could never reach its mark.
//
// SlideDown: until its top is below 7200 twips (five inches; not the screen's edge).
// SlideUp: until its top is above minus its height. SlideLeft: until its left is left of
// minus its width. SlideRight: until its left is right of the screen's width.
void SlideDown(WindowHandle window);
void SlideUp(WindowHandle window);
void SlideLeft(WindowHandle window);
void SlideRight(WindowHandle window);

}  // namespace lumivex
