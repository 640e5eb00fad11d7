/*
 * Builds the member window's controls and handles clicks on its ignore check box. The new mark
 * goes to the desktop either at once or, when the desktop's late_mark_ms fault is set, later
 * through Desktop::Later. On close it writes "closed" with its caption.
 */
#include "member_window.h"

#include "desktop.h"

namespace lumivex::practice {

bool MemberWindow::Build(int check) {
    check_box_ = AddChild({"_AOL_Checkbox", "Ignore Member"}, {8, 8, 208, 30});
    const bool built = check_box_ && AddChild({"_AOL_Static", member_}, {8, 36, 208, 58}) &&
                       AddChild({"_AOL_Glyph", ""}, {216, 8, 264, 56}) &&
                       AddChild({"_AOL_Icon", "Send Message"}, {8, 66, 128, 92}) &&
                       AddChild({"_AOL_Icon", "Get Profile"}, {136, 66, 256, 92});
    if (!built)
        return false;
    // A plain check box cannot show BST_INDETERMINATE, so the box is made three-state before its
    // check is set.
    if (check == BST_INDETERMINATE)
        ::SendMessageA(check_box_, BM_SETSTYLE, BS_AUTO3STATE, FALSE);
    ::SendMessageA(check_box_, BM_SETCHECK, static_cast<WPARAM>(check), 0);
    return true;
}

bool MemberWindow::OnCommand(HWND control, WORD code) {
    if (control != check_box_ || code != BN_CLICKED)
        return false;
    desktop().HandleSlowly("check-box");
    // Read after the click has toggled the box, so this is the state the person asked for.
    const bool ignored = ::SendMessageA(check_box_, BM_GETCHECK, 0, 0) == BST_CHECKED;
    const unsigned late = desktop().faults().late_mark_ms;
    if (late == 0) {
        desktop().SetIgnored(member_, ignored);
        return true;
    }
    // Answered now, the old mark still showing; the new one comes later, even after the
    // window has gone. The click is written at once, so that a second one shows.
    desktop().transcript().Write("mark_click", {{"member", member_}});
    ::SendMessageA(check_box_, BM_SETCHECK, ignored ? BST_UNCHECKED : BST_CHECKED, 0);
    Desktop& client = desktop();
    const HWND box = check_box_;
    // Captures the box handle and a copy of the name, not `this`, because the window may be gone
    // when the delay ends; IsWindow guards the box, and SetIgnored runs in either case.
    client.Later(late, [&client, box, member = member_, ignored] {
        if (::IsWindow(box))
            ::SendMessageA(box, BM_SETCHECK, ignored ? BST_CHECKED : BST_UNCHECKED, 0);
        client.SetIgnored(member, ignored);
    });
    return true;
}

void MemberWindow::OnClose() {
    desktop().transcript().Write("closed", {{"caption", Caption()}});
}

}  // namespace lumivex::practice
