#pragma once
#include <functional>
#include <vector>

#include "platform/window_handle.h"
#include "util/wait_limit.h"

namespace lumivex {

// Whether a window is of the kind an operation waits for (a composer, a member window...).
using WindowTest = std::function<bool(WindowHandle)>;

// Which window a press opened. A person uses the client while an operation drives it and
// may have windows of the same kind open (a half-written mail, a conversation with
// someone else, a member window that opened late for an earlier operation): those are
// theirs. The watch notes every window of the kind before the press; afterwards only a
// window that was not among them is the press's. Fill, press and close only that one.
class OpenedWindowWatch {
  public:
    // Notes the client's document windows that pass `is_kind`, as they are now.
    static OpenedWindowWatch OfDocuments(WindowTest is_kind);
    // Notes the top-level windows of the class that pass `is_kind`, as they are now.
    static OpenedWindowWatch OfTopLevel(const char* class_name, WindowTest is_kind);

    // The first window of the kind, in the window system's order, that was not open when
    // the watch began; nullptr when there is none.
    WindowHandle NewWindow() const;
    // Whether the window was already open when the watch began.
    bool WasOpenBefore(WindowHandle window) const;
    // How many windows of the kind were open when the watch began.
    std::size_t OpenBeforeCount() const { return before_.size(); }

  private:
    OpenedWindowWatch(const char* top_level_class, WindowTest is_kind);
    std::vector<WindowHandle> OpenNow() const;

    const char* top_level_class_;  // nullptr: the client's document windows
    WindowTest is_kind_;
    std::vector<WindowHandle> before_;
};

// Waits (pumping, within the limit) for a window of the watch's kind that was not open
// when the watch began. The window, or nullptr with kTimedOut.
Waited<WindowHandle> WaitForOpenedWindow(const OpenedWindowWatch& watch, WaitLimit limit);

}  // namespace lumivex
