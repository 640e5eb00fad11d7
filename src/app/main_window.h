#pragma once
#include "platform/window_handle.h"

namespace lumivex {

// Form1, the main fader window (class "LumivexMain"). Its controls' classes: the
// labels "LumivexLabel", the colour previews "LumivexPreview", the bars "ScrollBar",
// the options and the send button "Button", the text box "Edit"; their ids are in
// kForm1Controls.
inline constexpr const char* kMainWindowClass = "LumivexMain";

// Shows the main window; the first call creates it and runs its Load (stay on top,
// then placement). Showing it again changes nothing.
void ShowMainWindow();

// The main window, or nullptr while it has not been created.
WindowHandle MainWindow();

}  // namespace lumivex
