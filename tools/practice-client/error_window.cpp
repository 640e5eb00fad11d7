/*
 * The error window shows a read-only view of its text above an OK icon; a click on OK closes it,
 * and its closing is written to the transcript.
 */
#include "error_window.h"

#include "desktop.h"

namespace lumivex::practice {

bool ErrorWindow::Build(const std::string& view_text) {
    const bool shown = AddChild({"_AOL_View", view_text}, {8, 8, 392, 160}) != nullptr;
    ok_icon_ = AddChild({"_AOL_Icon", "OK"}, {8, 168, 100, 194});
    return shown && ok_icon_ != nullptr;
}

bool ErrorWindow::OnCommand(HWND control, WORD code) {
    // Posting WM_CLOSE sends OK through the normal close path, so OnClose writes the transcript
    // entry.
    if (control != ok_icon_ || code != BN_CLICKED)
        return false;
    ::PostMessageA(window(), WM_CLOSE, 0, 0);
    return true;
}

void ErrorWindow::OnClose() {
    desktop().transcript().Write("closed", {{"caption", Caption()}});
}

}  // namespace lumivex::practice
