/*
 * Builds the Parental Controls window and its modal answer window. A click on the settings icon is
 * recorded and asks the ServiceWindows for the answer. The answer's OK icon closes that window.
 */
#include "parental_controls_windows.h"

#include "desktop.h"
#include "service_windows.h"

namespace lumivex::practice {

bool ParentalControlsWindow::Build() {
    settings_icon_ = AddChild({"_AOL_Icon", "Parental Controls"}, {8, 8, 160, 34});
    // A missing settings icon stops the build before the other children are made.
    return settings_icon_ != nullptr && AddChild({"_AOL_Icon", "Help"}, {168, 8, 240, 34}) &&
           AddChild({"_AOL_Static", "Set the controls for each screen name of the account."},
                    {8, 42, 392, 66});
}

bool ParentalControlsWindow::OnCommand(HWND control, WORD code) {
    if (control != settings_icon_ || code != BN_CLICKED)
        return false;
    desktop().transcript().Write("parental_icon");
    services_.OpenParentalAnswer();
    return true;
}

void ParentalControlsWindow::OnClose() {
    desktop().transcript().Write("closed", {{"caption", Caption()}});
}

bool ParentalAnswerWindow::Build(const std::string& answer) {
    // The static is made even if its result is only checked at the end, so the OK icon is still
    // added.
    const bool said = AddChild({"_AOL_Static", answer}, {8, 8, 432, 60}) != nullptr;
    ok_icon_ = AddChild({"_AOL_Icon", "OK"}, {8, 68, 100, 94});
    return said && ok_icon_ != nullptr;
}

bool ParentalAnswerWindow::OnCommand(HWND control, WORD code) {
    if (control != ok_icon_ || code != BN_CLICKED)
        return false;
    ::PostMessageA(window(), WM_CLOSE, 0, 0);
    return true;
}

}  // namespace lumivex::practice
