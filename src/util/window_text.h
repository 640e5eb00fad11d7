#pragma once
#include <string>

#include "platform/window_handle.h"

namespace lumivex {

// The text of any window, this program's or another's, through its messages: the
// length from WM_GETTEXTLENGTH, then WM_GETTEXT into a buffer of that many characters
// and the terminating zero. Zero characters inside the text are kept. Empty text for
// an empty window, a handle of 0 or a window that has gone.
std::string ReadControlText(WindowHandle window);

// The text of entry 0 of a list box, in the code page, read the way that works across
// programs. Empty text when the list has no entries or is not there.
std::string ReadFirstListItem(WindowHandle list);

}  // namespace lumivex
