#include "client/account/mail_preferences.h"

#include <chrono>
#include <cstdint>
#include <string_view>

#include "chatlink/captions.h"
#include "chatlink/client_tree.h"
#include "client/shared/client_classes.h"
#include "client/shared/operation_deadline.h"
#include "client/shared/pumping_wait.h"
#include "client/shared/shared_steps.h"
#include "client/menus/toolbar_menu.h"
#include "platform/message_pump.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"
#include "util/window_commands.h"

namespace lumivex {
namespace {

constexpr int kSettingsIcon = 6;
constexpr int kMailIconNumber = 3;

// A child of the class whose text is `text`; nullptr under no window.
WindowHandle ChildWithText(WindowHandle parent, const char* class_name, std::string_view text) {
    if (parent == nullptr)
        return nullptr;
    for (WindowHandle child = FindChildWindow(parent, nullptr, class_name); child != nullptr;
         child = FindChildWindow(parent, child, class_name)) {
        if (ReadWindowCaption(child) == text)
            return child;
    }
    return nullptr;
}

struct PreferencesWindow {
    WindowHandle window = nullptr;
    WindowHandle mail_icon = nullptr;
};

// The preferences window once it shows all four section labels and its mail icon.
// The client makes a window's controls one after another: a window caught in between
// has its labels but not yet its icons, and a mail icon looked up then would be none.
bool FindShownPreferencesWindow(PreferencesWindow& found) {
    found.window = FindDocumentWindowByCaption("Preferences");
    // All four labels are looked up, in this order.
    const bool general = ChildWithText(found.window, kStaticClass, "General") != nullptr;
    const bool mail = ChildWithText(found.window, kStaticClass, "Mail") != nullptr;
    const bool font = ChildWithText(found.window, kStaticClass, "Font") != nullptr;
    const bool marketing = ChildWithText(found.window, kStaticClass, "Marketing") != nullptr;
    found.mail_icon = found.window ? NthChild(found.window, kIconClass, kMailIconNumber) : nullptr;
    return general && mail && font && marketing && found.mail_icon;
}

struct MailPreferencesDialog {
    WindowHandle boxes[6] = {};
    WindowHandle confirm_icon = nullptr;
};

// The dialog's six check boxes and its confirm icon, once all are there (see above).
bool FindDialogControls(WindowHandle dialog, MailPreferencesDialog& found) {
    bool all = true;
    for (int i = 0; i < 6; ++i) {
        found.boxes[i] = NthChild(dialog, kCheckboxClass, i + 1);
        all = all && found.boxes[i] != nullptr;
    }
    found.confirm_icon = FindChildWindow(dialog, nullptr, kIconClass);
    return all && found.confirm_icon != nullptr;
}

void SetCheck(WindowHandle box, std::uintptr_t state) {
    SendToWindow(box, Message::kButtonSetCheck, state, 0);
}

}  // namespace

Completion SetMailPreferences(WaitLimit limit) {
    const Deadline deadline(limit);
    const std::vector<VirtualKey> down3(3, VirtualKey::kDown);
    if (ChooseToolbarMenuEntry(kSettingsIcon, down3, RemainingLimit(deadline)) ==
        Completion::kTimedOut) {
        return Completion::kTimedOut;
    }
    PreferencesWindow preferences;
    if (PumpUntil([&] { return FindShownPreferencesWindow(preferences); },
                  RemainingLimit(deadline)) == Completion::kTimedOut) {
        // A window that came without all its controls is still the one the menu opened.
        RequestClose(preferences.window);
        return Completion::kTimedOut;
    }

    // Press the mail icon once a second until the dialog is there; the pass that finds
    // it still rests its second. A press is repeated only once the client has answered
    // the one before (SettledClick): one it is still busy with is waited for, and the
    // dialog it brings decides.
    WindowHandle dialog = nullptr;
    const auto find_dialog = [] { return FindTopLevelWindowByCaption(kModalClass, "Mail Preferences"); };
    while (dialog == nullptr) {
        PumpMessages();
        const PressOutcome pressed = SettledClick(preferences.mail_icon, RemainingLimit(deadline),
                                                  [&] { return find_dialog() != nullptr; });
        dialog = find_dialog();
        if (dialog == nullptr && (deadline.expired() || pressed == PressOutcome::kUnknown)) {
            RequestClose(preferences.window);
            return Completion::kTimedOut;
        }
        PumpingRest(kPressEvery, deadline);
    }

    MailPreferencesDialog controls;
    if (PumpUntil([&] { return FindDialogControls(dialog, controls); }, RemainingLimit(deadline)) ==
        Completion::kTimedOut) {
        RequestClose(preferences.window);  // the dialog is the user's to answer
        return Completion::kTimedOut;
    }
    SetCheck(controls.boxes[0], 0);
    SetCheck(controls.boxes[1], static_cast<std::uintptr_t>(-1));  // all bits set, not 1
    SetCheck(controls.boxes[5], 0);
    // The dialog gone after a late answer means the client took the new states.
    const PressOutcome confirmed = SettledClick(controls.confirm_icon, RemainingLimit(deadline),
                                                [dialog] { return !WindowExists(dialog); });
    PumpMessages();
    RequestClose(preferences.window);
    return confirmed == PressOutcome::kUnknown ? Completion::kTimedOut : Completion::kCompleted;
}

}  // namespace lumivex
