#pragma once
// The system's own top-level windows: their classes, creation, and what the window system
// tells them, handed to the window's FormEvents in the project's own terms. The one window
// procedure of every form lives here; the windows' behaviour lives in app/.
#include <cstdint>
#include <optional>

#include "platform/gdi_objects.h"
#include "platform/window_handle.h"

namespace lumivex {

// What a scroll bar asks for (the window system's requests, one for one).
enum class ScrollAction {
    kLineLeft,
    kLineRight,
    kPageLeft,
    kPageRight,
    kToLeft,
    kToRight,
    kThumbPosition,
    kThumbTrack,
    kEndScroll,
};

// How a control that the form colours is drawn: its text and background colours (stored
// colour values) and the brush that fills it, which the form keeps.
struct ControlPaint {
    std::int32_t text;
    std::int32_t back;
    const GdiObject* brush;
};

// A form's answers to the window system. Each event a form handles itself returns true
// (or a value); false or nothing lets the window system's default handling follow.
class FormEvents {
  public:
    virtual ~FormEvents() = default;

    virtual void Created(WindowHandle /*form*/) {}
    virtual bool Painted(WindowHandle /*form*/) { return false; }
    // True: the background needs no erasing (the painting covers it all).
    virtual bool BackgroundErased(WindowHandle /*form*/) { return false; }
    virtual void Scrolled(WindowHandle /*form*/, WindowHandle /*bar*/, ScrollAction /*action*/,
                          int /*thumb*/) {}
    // A control told the form something: its id and notification code.
    virtual void ControlCommand(WindowHandle /*form*/, int /*id*/, unsigned /*code*/) {}
    virtual std::optional<ControlPaint> ControlColors(WindowHandle /*control*/) {
        return std::nullopt;
    }
    // The id of the push button that Enter presses; none: the window system's choice.
    virtual std::optional<int> DefaultButton() { return std::nullopt; }
    virtual bool Activated(WindowHandle /*form*/, bool /*becoming_active*/) { return false; }
    // The mouse's left button in the form's own client area, at a point of that area.
    virtual bool LeftButtonDown(WindowHandle /*form*/) { return false; }
    virtual bool LeftButtonUp(WindowHandle /*form*/, int /*x*/, int /*y*/) { return false; }
    virtual void CaptureLost(WindowHandle /*form*/) {}
    // Someone asked the window to close; true: it stays.
    virtual bool CloseRefused(WindowHandle /*form*/) { return false; }
    // The window is gone; no event follows.
    virtual void Destroyed(WindowHandle /*form*/) {}
};

struct FormClass {
    const char* name;
    int icon_resource;   // 0: no icon
    int32_t background;  // colour value of the class brush; -1: the window paints it all
};

// Registers the class once; later calls for the same name do nothing.
bool RegisterFormClass(const FormClass& form_class);

// A top-level window with no border, no title bar and no taskbar button, of the given
// outer size in pixels, not yet shown. `events` (kept by the caller for as long as the
// window lives) is told what happens to it from its creation on.
WindowHandle CreateBorderlessForm(const char* class_name, const char* caption, int width,
                                  int height, FormEvents* events);

// Shows the window and makes it the active one; hides it (it stays in existence).
void ShowForm(WindowHandle window);
void HideForm(WindowHandle window);

// The mouse's messages go to the window until released (ReleaseMouseCapture), wherever
// the pointer is.
void CaptureMouse(WindowHandle window);
// Whether a point of the window's client area lies inside it.
bool IsInClientArea(WindowHandle window, int x, int y);

}  // namespace lumivex
