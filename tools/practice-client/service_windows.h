#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buddy_list_window.h"
#include "modal_window.h"

namespace lumivex::practice {

class Desktop;
class Transcript;

// The client's windows for its services, with the answers a scenario gives them:
// instant messages, member profiles, preferences, parental controls and file transfer,
// and the messenger's buddy list. Windows a command opens go to the end of the child
// order; windows the client opens itself come first. The actions "profile-lookup",
// "profile-answer", "preferences", "mail-preferences", "parental-controls" and
// "parental-answer" open their windows through the desktop's faults (now, later, never;
// "preferences" and "mail-preferences" also with their last controls late). The
// parental-controls answer waits for the user: the click that opened it is answered
// once it has closed.
class ServiceWindows {
  public:
    explicit ServiceWindows(Desktop& desktop) : desktop_(desktop) {}
    ~ServiceWindows();
    ServiceWindows(const ServiceWindows&) = delete;
    ServiceWindows& operator=(const ServiceWindows&) = delete;

    Desktop& desktop() const { return desktop_; }
    Transcript& transcript() const;

    // --- scenario commands
    // Adds the message to the first instant-message window so captioned, opening one
    // when there is none; an empty sender adds nothing. The window, or nullptr.
    HWND InstantMessage(const std::string& caption, const std::string& sender,
                        const std::string& message);
    HWND ShowBuddyList(const std::string& caption);
    bool CloseBuddyList();
    // The member's profile. `with_message_box`: the client also shows its message box,
    // and opens the profile window only once the box is there.
    void SetProfile(const std::string& name, const std::string& profile, bool with_message_box);
    // The six check boxes' states when the mail preferences open ("0"/"1", box 1 first).
    bool SetMailPreferenceStates(const std::string& states);
    // The text of the parental-controls answer: any text, or the master text for the
    // master screen name and a refusal for any other.
    void SetParentalAnswer(const std::string& text) { parental_answer_ = text; }
    void SetMasterAccount(bool master);
    HWND OpenFileTransfer(const std::string& caption, const std::string& status);

    // --- what the client does itself
    void OpenProfileLookup();  // the toolbar's people menu
    void AnswerProfileLookup(const std::string& name);
    void OpenPreferences();  // the toolbar's settings menu
    void OpenMailPreferences();
    void OpenParentalControls();  // the parental-controls link
    void OpenParentalAnswer();

    // Back to the start: the windows of this object closed, the answers as at the start.
    void Reset();

    // Used by the modal windows.
    void Closed(const std::string& caption);
    void Forget(ModalWindow* window);

  private:
    template <typename Window, typename... Arguments>
    Window* OpenModal(const std::string& caption, SIZE size, Arguments&&... arguments);
    HWND FindModal(const std::string& caption) const;

    struct Profile {
        std::string text;
        bool with_message_box = false;
    };

    Desktop& desktop_;
    std::map<std::string, Profile> profiles_;
    std::string mail_preference_states_;
    std::optional<std::string> parental_answer_;  // none: the master text
    bool mail_preferences_coming_ = false;
    bool parental_answer_coming_ = false;
    std::vector<std::unique_ptr<ModalWindow>> modals_;
    BuddyListWindow buddy_list_;
};

}  // namespace lumivex::practice
