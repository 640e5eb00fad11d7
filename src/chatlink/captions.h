#pragma once
#include <string>

#include "platform/window_handle.h"

namespace lumivex {

// The window's caption as 8-bit text: exactly as many characters as the window first
// reported, not cut at a zero (a caption that shrank in between keeps zero characters
// at its end). Empty for nullptr or a window without a caption.
std::string ReadWindowCaption(WindowHandle window);

// The signed-on screen name, as the welcome window's caption "Welcome, NAME!" writes it
// (case kept). Empty when no document window's caption begins with "Welcome, ".
std::string ReadSignedOnName();

// The name inside a welcome caption: between "Welcome, " and the first "!", or all the
// rest when there is no "!". Empty when the caption does not begin with "Welcome, ".
std::string NameFromWelcomeCaption(const std::string& caption);

}  // namespace lumivex
