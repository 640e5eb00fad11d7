#pragma once
#include <string>
#include <string_view>

#include "platform/window_geometry.h"
#include "platform/window_handle.h"

namespace lumivex {

// The notification code of a push button or option button that was clicked.
inline constexpr unsigned kButtonClicked = 0;  // BN_CLICKED

// The standard controls of the main window, made as children of `parent` at `place`
// (pixels inside the parent), with the control id the parent's messages name them by.
// All of them take part in Tab navigation.
WindowHandle CreateHorizontalScrollBar(WindowHandle parent, const PixelRect& place, int id);
// An option button that checks only when told to: the parent keeps its options a group.
WindowHandle CreateOptionButton(WindowHandle parent, const PixelRect& place, std::string_view text,
                                int id);
// A single-line text box with a sunken edge and no length limit of its own. It is a
// Unicode control: it holds any character typed or pasted; `text` is in the ANSI code page.
WindowHandle CreateTextBox(WindowHandle parent, const PixelRect& place, std::string_view text,
                           int id);
// The push button that Enter presses (the parent answers DM_GETDEFID with its id).
WindowHandle CreateDefaultPushButton(WindowHandle parent, const PixelRect& place,
                                     std::string_view text, int id);

void SetScrollBarRange(WindowHandle bar, int minimum, int maximum);
int ScrollBarPosition(WindowHandle bar);
void SetScrollBarPosition(WindowHandle bar, int position);

bool IsOptionSelected(WindowHandle option);
void SetOptionSelected(WindowHandle option, bool selected);

// The text of one of this program's own controls, and setting it.
std::string OwnControlText(WindowHandle control);
void SetOwnControlText(WindowHandle control, std::string_view text);
// The text of a Unicode control (the text box) as UTF-8, every character as it stands;
// OwnControlText gives the same text in the ANSI code page, '?' for what it cannot hold.
std::string OwnControlTextUtf8(WindowHandle control);

WindowHandle ControlById(WindowHandle parent, int id);
int ControlIdOf(WindowHandle control);
void FocusControl(WindowHandle control);
WindowHandle FocusedControl();
// Whether `child` is `parent` or lies inside it.
bool IsInsideWindow(WindowHandle parent, WindowHandle child);

}  // namespace lumivex
