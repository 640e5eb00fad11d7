#pragma once

// A window of the client or of the system itself; nullptr (0) means none. This is the
// window system's own handle type, declared here so that code outside platform/ can
// hold handles without including the window system's headers.
struct HWND__;
namespace lumivex {
using WindowHandle = HWND__*;
}
