/*
 * Keeps the client's service windows and the answers they give. It owns the modal windows in
 * modals_, plus the buddy list, the profiles by name, the mail preference states and the parental
 * controls answer. Most openers do their work inside a named desktop action (RunAction). The mail
 * preferences and parental answer openers also set a "coming" flag, so a repeat request while one
 * is pending does nothing. Document windows are found by caption and told apart by the object
 * pointer in their user data. Reset returns everything to a fresh client's state without writing
 * "closed" records.
 */
#include "service_windows.h"

#include <algorithm>

#include "desktop.h"
#include "file_transfer_window.h"
#include "instant_message_window.h"
#include "parental_controls_windows.h"
#include "preferences_windows.h"
#include "profile_windows.h"

namespace lumivex::practice {
namespace {

// The answers a fresh client gives: mail preference boxes 1, 3, 4 and 6 set, and the
// signed-on name is the master screen name of its account.
constexpr char kStartingMailPreferences[] = "101101";
// One of two answers chosen by SetMasterAccount. With no call at all, value_or gives the master
// answer.
constexpr char kMasterAnswer[] = "Set Parental Controls";
constexpr char kNotMasterAnswer[] =
    "Only the master screen name of this account can change\r\nParental Controls.";

constexpr char kNoProfileText[] = "That screen name has no profile.";

// Reads the user data as a DocumentWindow pointer, and dynamic_cast decides whether it is an
// instant message window. A null handle gives false.
bool IsInstantMessageWindow(HWND window) {
    return window != nullptr &&
           dynamic_cast<InstantMessageWindow*>(reinterpret_cast<DocumentWindow*>(
               ::GetWindowLongPtrA(window, GWLP_USERDATA))) != nullptr;
}

}  // namespace

ServiceWindows::~ServiceWindows() = default;

Transcript& ServiceWindows::transcript() const {
    return desktop_.transcript();
}

template <typename Window, typename... Arguments>
Window* ServiceWindows::OpenModal(const std::string& caption, SIZE size, Arguments&&... arguments) {
    // modals_ owns the object before Create runs, so a failure in Create or Build is cleaned up
    // through Forget, which destroys it.
    auto owned = std::make_unique<Window>(*this);
    Window* window = owned.get();
    modals_.push_back(std::move(owned));
    if (!window->Create(desktop_.frame(), caption, size) ||
        !window->Build(std::forward<Arguments>(arguments)...)) {
        Forget(window);
        return nullptr;
    }
    return window;
}

// Returns the first window that still has a handle and matches the caption exactly.
HWND ServiceWindows::FindModal(const std::string& caption) const {
    for (const auto& modal : modals_) {
        if (modal->window() != nullptr && modal->Caption() == caption)
            return modal->window();
    }
    return nullptr;
}

HWND ServiceWindows::InstantMessage(const std::string& caption, const std::string& sender,
                                    const std::string& message) {
    InstantMessageWindow* window = nullptr;
    HWND found = desktop_.FindDocument(caption);
    // An open conversation with this caption is reused. Otherwise a new window is opened last in
    // child order.
    if (IsInstantMessageWindow(found)) {
        window = reinterpret_cast<InstantMessageWindow*>(::GetWindowLongPtrA(found, GWLP_USERDATA));
    } else {
        window = desktop_.OpenDocumentLast<InstantMessageWindow>(caption, {440, 330});
        if (window == nullptr || !window->Build()) {
            desktop_.DestroyDocument(window);
            return nullptr;
        }
    }
    // An empty sender only opens or finds the window, without adding a line.
    if (!sender.empty())
        window->AddMessage(sender, message);
    return window->window();
}

HWND ServiceWindows::ShowBuddyList(const std::string& caption) {
    auto* instance =
        reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(desktop_.frame(), GWLP_HINSTANCE));
    return buddy_list_.Show(instance, caption) ? buddy_list_.window() : nullptr;
}

bool ServiceWindows::CloseBuddyList() {
    return buddy_list_.Close();
}

void ServiceWindows::SetProfile(const std::string& name, const std::string& profile,
                                bool with_message_box) {
    // A later call for the same name replaces the earlier profile.
    profiles_[name] = {profile, with_message_box};
}

bool ServiceWindows::SetMailPreferenceStates(const std::string& states) {
    // Accepts exactly six '0' or '1' characters: "101101" is taken, while "10110" and "10a101" are
    // refused and leave the states unchanged.
    if (states.size() != 6 || states.find_first_not_of("01") != std::string::npos)
        return false;
    mail_preference_states_ = states;
    return true;
}

void ServiceWindows::SetMasterAccount(bool master) {
    parental_answer_ = master ? kMasterAnswer : kNotMasterAnswer;
}

HWND ServiceWindows::OpenFileTransfer(const std::string& caption, const std::string& status) {
    auto* window = desktop_.OpenDocumentLast<FileTransferWindow>(caption, {408, 130});
    if (window == nullptr || !window->Build(status)) {
        desktop_.DestroyDocument(window);
        return nullptr;
    }
    return window->window();
}

void ServiceWindows::OpenProfileLookup() {
    desktop_.RunAction("profile-lookup", [this] {
        auto* window = desktop_.OpenDocumentFirst<ProfileLookupWindow>("Get a Member's Profile",
                                                                       {320, 140}, *this);
        if (window != nullptr && !window->Build())
            desktop_.DestroyDocument(window);
    });
}

void ServiceWindows::AnswerProfileLookup(const std::string& name) {
    desktop_.RunAction("profile-answer", [this, name] {
        const auto profile = profiles_.find(name);
        // An unknown name gets the message box only. A known name with with_message_box gets the
        // box and then the profile window. Any other known name gets the profile window only.
        if (profile == profiles_.end() || profile->second.with_message_box)
            desktop_.ShowClientMessageBox(kNoProfileText);
        if (profile == profiles_.end())
            return;
        auto* window =
            desktop_.OpenDocumentFirst<MemberProfileWindow>("Member Profile", {408, 300});
        if (window != nullptr && !window->Build(profile->second.text))
            desktop_.DestroyDocument(window);
    });
}

void ServiceWindows::OpenPreferences() {
    desktop_.RunAction("preferences", [this] {
        auto* window =
            desktop_.OpenDocumentFirst<PreferencesWindow>("Preferences", {270, 180}, *this);
        if (window != nullptr && !window->Build(desktop_.faults().BuildLateMs("preferences")))
            desktop_.DestroyDocument(window);
    });
}

void ServiceWindows::OpenMailPreferences() {
    // An open dialog is only brought to the front, and no action runs.
    HWND open = FindModal("Mail Preferences");
    if (open != nullptr) {
        ::SetForegroundWindow(open);
        return;
    }
    if (mail_preferences_coming_)
        return;
    mail_preferences_coming_ = true;
    desktop_.RunAction("mail-preferences", [this] {
        // The flag is cleared before opening, so a failed OpenModal still lets the next click try
        // again.
        mail_preferences_coming_ = false;
        OpenModal<MailPreferencesDialog>(
            "Mail Preferences", {410, 250},
            mail_preference_states_.empty() ? kStartingMailPreferences : mail_preference_states_,
            desktop_.faults().BuildLateMs("mail-preferences"));
    });
}

void ServiceWindows::OpenParentalControls() {
    desktop_.RunAction("parental-controls", [this] {
        auto* window = desktop_.OpenDocumentFirst<ParentalControlsWindow>("Parental Controls",
                                                                          {408, 110}, *this);
        if (window != nullptr && !window->Build())
            desktop_.DestroyDocument(window);
    });
}

void ServiceWindows::OpenParentalAnswer() {
    // FindModal searches only the modal windows, so a Parental Controls document window with the
    // same caption does not block this.
    if (FindModal("Parental Controls") != nullptr || parental_answer_coming_)
        return;
    parental_answer_coming_ = true;
    desktop_.RunAction("parental-answer", [this] {
        parental_answer_coming_ = false;
        auto* answer = OpenModal<ParentalAnswerWindow>("Parental Controls", {450, 140},
                                                       parental_answer_.value_or(kMasterAnswer));
        // The answer waits for the user: the press that asked for it is answered, and a
        // sender of it goes on, only once the answer has closed.
        if (answer != nullptr)
            HoldUntilClosed(answer->window());
    });
}

void ServiceWindows::Reset() {
    // The windows go without writing "closed": the reset record follows them.
    std::vector<std::unique_ptr<ModalWindow>> closing;
    // Swapping first leaves modals_ empty while the windows are destroyed, so any Forget or
    // FindModal made during their destruction sees an empty list.
    closing.swap(modals_);
    closing.clear();
    buddy_list_.Close();
    profiles_.clear();
    mail_preference_states_.clear();
    parental_answer_.reset();
    mail_preferences_coming_ = false;
    parental_answer_coming_ = false;
}

void ServiceWindows::Closed(const std::string& caption) {
    transcript().Write("closed", {{"caption", caption}});
}

void ServiceWindows::Forget(ModalWindow* window) {
    // Erasing destroys the owned object. A pointer that is not in the list changes nothing.
    std::erase_if(modals_, [window](const auto& owned) { return owned.get() == window; });
}

}  // namespace lumivex::practice
