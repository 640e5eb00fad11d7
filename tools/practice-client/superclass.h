#pragma once
#include <windows.h>

namespace lumivex::practice {

// Registers (once per process) class `name` as a superclass of the window system's class
// `base`: the same behaviour, under the client's name. `proc` replaces the window
// procedure (nullptr keeps the base's); `*base_proc` receives the base's procedure for
// it to pass messages on to. False when the base class is unknown.
bool EnsureSuperclass(HINSTANCE instance, const char* name, const char* base, WNDPROC proc,
                      WNDPROC* base_proc);

}  // namespace lumivex::practice
