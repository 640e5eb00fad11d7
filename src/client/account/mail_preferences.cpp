#include "client/account/mail_preferences.h"

#include <chrono>
#include <cstdint>
#include <string_view>

#include "chatlink/captions.h"
#include "chatlink/client_tree.h"
#include "client/shared/client_classes.h"
#include "client/shared/opened_windows.h"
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

// Whether the preferences window shows all four section labels and its mail icon.
// The client makes a window's controls one after another: a window caught in between
// has its labels but not yet its icons, and a mail icon looked up then would be none.
bool IsShownPreferencesWindow(PreferencesWindow& found) {
    // All four labels are looked up, in this order.
    const bool general = ChildWithText(found.window, kStaticClass, "General") != nullptr;
    const bool mail = ChildWithText(found.window, kStaticClass, "Mail") != nullptr;
    const bool font = ChildWithText(found.window, kStaticClass, "Font") != nullptr;
    const bool marketing = ChildWithText(found.window, kStaticClass, "Marketing") != nullptr;
    found.mail_icon = found.window ? NthChild(found.window, kIconClass, kMailIconNumber) : nullptr;
    return general && mail && font && marketing && found.mail_icon;
}

bool IsCaptioned(WindowHandle window, std::string_view caption) {
    return ReadWindowCaption(window) == caption;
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

bool SetCheck(WindowHandle box, std::uintptr_t state) {
    return static_cast<bool>(SendToWindow(box, Message::kButtonSetCheck, state, 0));
}

}  // namespace

ActOutcome SetMailPreferences(WaitLimit limit) {
    const Deadline deadline(limit);
    const auto preferences_windows = OpenedWindowWatch::OfDocuments(
        [](WindowHandle window) { return IsCaptioned(window, "Preferences"); });
    const std::vector<VirtualKey> down3(3, VirtualKey::kDown);
    if (ChooseToolbarMenuEntry(kSettingsIcon, down3, RemainingLimit(deadline)) ==
        Completion::kTimedOut) {
        return ActOutcome::kNoAnswer;
    }
    // Only the preferences window this menu choice opened: one the user has open is theirs.
    PreferencesWindow preferences;
    if (PumpUntil(
            [&] {
                preferences.window = preferences_windows.NewWindow();
                return IsShownPreferencesWindow(preferences);
            },
            RemainingLimit(deadline)) == Completion::kTimedOut) {
        // A window that came without all its controls is still the one the menu opened.
        RequestClose(preferences.window);
        return ActOutcome::kNoAnswer;
    }

    // One press on the mail icon; the dialog that opens after it is ours. A press the
    // client has not answered is never repeated: the dialog may still come from it.
    const auto dialogs = OpenedWindowWatch::OfTopLevel(
        kModalClass, [](WindowHandle window) { return IsCaptioned(window, "Mail Preferences"); });
    SettledClick(preferences.mail_icon, RemainingLimit(deadline),
                 [&dialogs]() -> std::optional<bool> {
                     if (dialogs.NewWindow() != nullptr)
                         return true;
                     return std::nullopt;
                 });
    const Waited<WindowHandle> dialog = WaitForOpenedWindow(dialogs, RemainingLimit(deadline));
    MailPreferencesDialog controls;
    if (dialog.timed_out() ||
        PumpUntil([&] { return FindDialogControls(dialog.value, controls); },
                  RemainingLimit(deadline)) == Completion::kTimedOut) {
        RequestClose(preferences.window);  // a dialog is the user's to answer
        return ActOutcome::kNoAnswer;
    }
    // A state the client did not take leaves the dialog unconfirmed.
    if (!SetCheck(controls.boxes[0], 0) ||
        !SetCheck(controls.boxes[1], static_cast<std::uintptr_t>(-1)) ||  // all bits, not 1
        !SetCheck(controls.boxes[5], 0)) {
        return ActOutcome::kNoAnswer;
    }
    // The dialog gone means the client took the new states; it may go a little after
    // the client answered the press, so it is watched until the limit.
    const auto gone = [window = dialog.value]() -> std::optional<bool> {
        if (!WindowExists(window))
            return true;
        return std::nullopt;
    };
    const PressOutcome confirmed = SettledClick(controls.confirm_icon, RemainingLimit(deadline), gone);
    ActOutcome outcome = ActOutcome::kNotDone;
    if (confirmed != PressOutcome::kNotDone) {
        outcome = PumpUntil([&gone] { return gone().has_value(); }, RemainingLimit(deadline)) ==
                          Completion::kCompleted
                      ? ActOutcome::kDone
                      : ActOutcome::kUnknown;
    }
    PumpMessages();
    RequestClose(preferences.window);
    return outcome;
}

}  // namespace lumivex
