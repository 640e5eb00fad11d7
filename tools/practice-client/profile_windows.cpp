/*
 * Builds the member profile lookup window and the window that shows a profile. A click on the
 * lookup window's OK icon reads the name field, records the name and passes it to
 * ServiceWindows::AnswerProfileLookup. The profile window shows the given text and closes itself
 * on OK. Both write a "closed" record with their caption when they close.
 */
#include "profile_windows.h"

#include "desktop.h"
#include "service_windows.h"

namespace lumivex::practice {
namespace {

// The buffer is one byte longer than the reported length to hold the terminator. It is then cut to
// what was copied, so an error, which copies 0, gives an empty string.
std::string ControlText(HWND control) {
    const int length = ::GetWindowTextLengthA(control);
    std::string text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, '\0');
    const int copied = ::GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied < 0 ? 0 : copied));
    return text;
}

}  // namespace

bool ProfileLookupWindow::Build() {
    const bool labelled = AddChild({"_AOL_Static", "Screen name of the member:"}, {8, 8, 300, 30});
    name_field_ = AddChild({"_AOL_Edit", ""}, {8, 36, 300, 60});
    look_up_icon_ = AddChild({"_AOL_Icon", "OK"}, {8, 68, 100, 94});
    // The Cancel icon's handle is not kept. Build fails if any child could not be made.
    return labelled && name_field_ && look_up_icon_ &&
           AddChild({"_AOL_Icon", "Cancel"}, {108, 68, 200, 94});
}

bool ProfileLookupWindow::OnCommand(HWND control, WORD code) {
    if (control != look_up_icon_ || code != BN_CLICKED)
        return false;
    // The name is passed on exactly as the field holds it, even when it is empty.
    const std::string name = ControlText(name_field_);
    desktop().transcript().Write("profile_lookup", {{"name", name}});
    services_.AnswerProfileLookup(name);
    return true;
}

void ProfileLookupWindow::OnClose() {
    desktop().transcript().Write("closed", {{"caption", Caption()}});
}

bool MemberProfileWindow::Build(const std::string& profile) {
    const bool shown = AddChild({"_AOL_View", profile}, {8, 8, 392, 228}) != nullptr;
    ok_icon_ = AddChild({"_AOL_Icon", "OK"}, {8, 236, 100, 262});
    return shown && ok_icon_ != nullptr;
}

bool MemberProfileWindow::OnCommand(HWND control, WORD code) {
    if (control != ok_icon_ || code != BN_CLICKED)
        return false;
    ::PostMessageA(window(), WM_CLOSE, 0, 0);
    return true;
}

void MemberProfileWindow::OnClose() {
    desktop().transcript().Write("closed", {{"caption", Caption()}});
}

}  // namespace lumivex::practice
