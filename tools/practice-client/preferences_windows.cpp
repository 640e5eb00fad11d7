/*
 * Builds the Preferences document window and the modal Mail Preferences dialog, and handles their
 * clicks. Each window can add part of its children later through the desktop's Later. The delayed
 * call finds the window again from its handle and acts only if that handle still leads to a window
 * of the right type. A click on the mail icon goes to ServiceWindows::OpenMailPreferences. The
 * dialog subclasses its check boxes so that every BM_SETCHECK is recorded, and OK records the six
 * states before the dialog closes itself.
 */
#include "preferences_windows.h"

#include "desktop.h"
#include "service_windows.h"

namespace lumivex::practice {
namespace {

// The order gives the box numbers 1 to 6 used in the records and in the states string.
constexpr const char* kMailPreferenceTexts[6] = {
    "Confirm mail after it has been sent",
    "Close mail after it has been sent",
    "Confirm when I delete mail",
    "Retain all mail I send in my Personal Filing Cabinet",
    "Retain all mail I read in my Personal Filing Cabinet",
    "Use AOL style quoting in mail",
};

// The window property that leads a check box to its dialog.
constexpr char kDialogProperty[] = "LumivexMailPreferences";

// Overwritten each time a box is subclassed, and null until the first dialog adds its boxes.
// CheckBoxProc forwards every message through it.
WNDPROC check_box_base = nullptr;  // the same check-box class for every dialog

}  // namespace

bool PreferencesWindow::Build(unsigned icons_late_ms) {
    // Labels are 24 pixels tall and 28 apart, with tops at 8, 36, 64 and 92.
    int top = 8;
    for (const char* label : {"General", "Mail", "Font", "Marketing"}) {
        if (AddChild({"_AOL_Static", label}, {8, top, 120, top + 24}) == nullptr)
            return false;
        top += 28;
    }
    // With a delay, Build reports success before any icon exists. A later failure in AddIcons is
    // not reported to anyone.
    if (icons_late_ms == 0)
        return AddIcons();
    // The callback holds the handle rather than this, and only acts when DocumentWindow::Of still
    // yields a PreferencesWindow.
    const HWND self = window();
    desktop().Later(icons_late_ms, [self] {
        if (auto* preferences = dynamic_cast<PreferencesWindow*>(DocumentWindow::Of(self)))
            preferences->AddIcons();
    });
    return true;
}

bool PreferencesWindow::AddIcons() {
    int top = 8;
    for (const char* icon : {"General", "Toolbar", "Mail", "Font", "Marketing"}) {
        HWND made = AddChild({"_AOL_Icon", icon}, {128, top, 248, top + 24});
        if (made == nullptr)
            return false;
        // The third icon, with its top at 64, becomes the one OnCommand answers.
        if (std::string_view(icon) == "Mail")
            mail_icon_ = made;
        top += 28;
    }
    return true;
}

bool PreferencesWindow::OnCommand(HWND control, WORD code) {
    if (control != mail_icon_ || code != BN_CLICKED)
        return false;
    // The record is written before the dialog is requested. OpenMailPreferences may only bring an
    // open dialog forward, or do nothing while one is already on its way.
    desktop().HandleSlowly("mail-icon");
    desktop().transcript().Write("mail_icon");
    services_.OpenMailPreferences();
    return true;
}

void PreferencesWindow::OnClose() {
    desktop().transcript().Write("closed", {{"caption", Caption()}});
}

bool MailPreferencesDialog::Build(const std::string& states, unsigned controls_late_ms) {
    if (controls_late_ms == 0)
        return AddControls(states);
    const HWND self = window();
    // states is captured by value because the caller's string need not outlive Build.
    services().desktop().Later(controls_late_ms, [self, states] {
        if (auto* dialog = dynamic_cast<MailPreferencesDialog*>(ModalWindow::Of(self)))
            dialog->AddControls(states);
    });
    return true;
}

bool MailPreferencesDialog::AddControls(const std::string& states) {
    // Box i spans 8 + 28i to 32 + 28i, so box 6 (i = 5) runs from 148 to 172, above the icons at
    // 180.
    for (int i = 0; i < 6; ++i) {
        boxes_[i] =
            AddChild({"_AOL_Checkbox", kMailPreferenceTexts[i]}, {8, 8 + 28 * i, 392, 32 + 28 * i});
        if (boxes_[i] == nullptr)
            return false;
        // A missing or non-'1' character leaves the box unchecked: states "10" checks box 1 only.
        const bool checked = static_cast<std::size_t>(i) < states.size() && states[i] == '1';
        ::SendMessageA(boxes_[i], BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        ::SetPropA(boxes_[i], kDialogProperty, this);
        // Subclassing comes after the initial BM_SETCHECK and SetPropA. That way the starting
        // states write no check_set record, and CheckBoxProc finds its dialog from its first
        // message.
        check_box_base = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
            boxes_[i], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CheckBoxProc)));
    }
    ok_icon_ = AddChild({"_AOL_Icon", "OK"}, {8, 180, 100, 206});
    cancel_icon_ = AddChild({"_AOL_Icon", "Cancel"}, {108, 180, 200, 206});
    return ok_icon_ != nullptr && cancel_icon_ != nullptr;
}

LRESULT CALLBACK MailPreferencesDialog::CheckBoxProc(HWND box, UINT message, WPARAM wparam,
                                                     LPARAM lparam) {
    // Each box leads to its own dialog through the property, so several dialogs can share the one
    // procedure.
    auto* dialog = static_cast<MailPreferencesDialog*>(::GetPropA(box, kDialogProperty));
    // The record is written before the base procedure changes the state. BST_CHECKED is recorded
    // as 1 and BST_UNCHECKED as 0.
    if (message == BM_SETCHECK && dialog != nullptr) {
        for (int i = 0; i < 6; ++i) {
            if (dialog->boxes_[i] != box)
                continue;
            dialog->services().transcript().Write(
                "check_set", {{"box", std::int64_t{i + 1}},
                              {"state", static_cast<std::int64_t>(static_cast<INT_PTR>(wparam))}});
        }
    }
    // The property is removed on the box's last message, while the handle is still valid.
    if (message == WM_NCDESTROY)
        ::RemovePropA(box, kDialogProperty);
    return ::CallWindowProcA(check_box_base, box, message, wparam, lparam);
}

bool MailPreferencesDialog::OnCommand(HWND control, WORD code) {
    // Other controls and notifications return false and are left to the base class.
    if (code != BN_CLICKED || (control != ok_icon_ && control != cancel_icon_))
        return false;
    // Cancel writes no record. A box in any state other than BST_CHECKED counts as '0'.
    if (control == ok_icon_) {
        services().desktop().HandleSlowly("confirm-icon");
        std::string states;
        for (HWND box : boxes_)
            states += ::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED ? '1' : '0';
        services().transcript().Write("mail_preferences", {{"states", states}});
    }
    ::PostMessageA(window(), WM_CLOSE, 0, 0);
    return true;
}

}  // namespace lumivex::practice
