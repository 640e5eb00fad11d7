#pragma once
// The system's own top-level windows: their classes, creation and the state each
// window carries. Window procedures live with their windows in app/; this header
// brings the window system's types for them.
#include <windows.h>

#include <cstdint>

#include "platform/window_handle.h"

namespace lumivex {

struct FormClass {
    const char* name;
    WNDPROC procedure;
    int icon_resource;   // 0: no icon
    int32_t background;  // colour value of the class brush; -1: the window paints it all
};

// Registers the class once; later calls for the same name do nothing.
bool RegisterFormClass(const FormClass& form_class);

// A top-level window with no border, no title bar and no taskbar button, of the given
// outer size in pixels, not yet shown. `state` arrives in WM_NCCREATE and is kept in
// the window's user data (AttachFormState, FormStateOf).
WindowHandle CreateBorderlessForm(const char* class_name, const char* caption, int width,
                                  int height, void* state);

// In WM_NCCREATE: keeps the state handed to CreateBorderlessForm with the window.
void AttachFormState(HWND window, LPARAM create_struct);

template <typename State>
State* FormStateOf(HWND window) {
    return reinterpret_cast<State*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

// Shows the window and makes it the active one; hides it (it stays in existence).
void ShowForm(WindowHandle window);
void HideForm(WindowHandle window);

}  // namespace lumivex
