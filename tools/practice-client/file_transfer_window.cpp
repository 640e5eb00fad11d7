/*
 * Builds the file-transfer window's children and answers clicks on its two icons. A click on
 * either icon records which one was pressed, then posts WM_CLOSE so the window closes through its
 * usual path, where OnClose records the caption.
 */
#include "file_transfer_window.h"

#include "desktop.h"

namespace lumivex::practice {

bool FileTransferWindow::Build(const std::string& status) {
    // The status line and the progress bar are only checked together; the icons are always added,
    // even when these two failed.
    const bool made = AddChild({"_AOL_Static", status}, {8, 8, 392, 30}) &&
                      AddChild({"_AOL_Glyph", ""}, {8, 36, 392, 56});
    later_icon_ = AddChild({"_AOL_Icon", "Finish Later"}, {8, 64, 120, 90});
    cancel_icon_ = AddChild({"_AOL_Icon", "Cancel"}, {128, 64, 240, 90});
    // Any of the four children failing makes Build return false.
    return made && later_icon_ != nullptr && cancel_icon_ != nullptr;
}

bool FileTransferWindow::OnCommand(HWND control, WORD code) {
    // Clicks on other children, and other notifications, go back unhandled.
    if (code != BN_CLICKED || (control != later_icon_ && control != cancel_icon_))
        return false;
    // The close is posted rather than done here, so this handler returns before the window goes
    // away.
    desktop().transcript().Write(
        "file_transfer",
        {{"icon", std::string(control == later_icon_ ? "Finish Later" : "Cancel")}});
    ::PostMessageA(window(), WM_CLOSE, 0, 0);
    return true;
}

void FileTransferWindow::OnClose() {
    desktop().transcript().Write("closed", {{"caption", Caption()}});
}

}  // namespace lumivex::practice
