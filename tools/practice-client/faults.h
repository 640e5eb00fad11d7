#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace lumivex::practice {

// The actions whose windows the faults can hold back.
inline bool IsKnownAction(std::string_view action) {
    return action == "member-window" || action == "profile-lookup" || action == "profile-answer" ||
           action == "preferences" || action == "mail-preferences" ||
           action == "parental-controls" || action == "parental-answer" || action == "write-mail" ||
           action == "forward-mail" || action == "im-window" || action == "popup-menu";
}

// The actions whose windows can show before all their controls are made.
inline bool IsBuiltLateAction(std::string_view action) {
    return action == "preferences" || action == "mail-preferences";
}

// Misbehaviour a scenario switches on. Actions are named by the window they open
// ("member-window"); a hung client is a pause of the whole user-interface thread and is
// started by the control channel.
struct Faults {
    std::set<std::string> never_open;               // actions that open nothing
    std::map<std::string, unsigned> open_delay_ms;  // actions that open late
    // Actions whose window shows at once but gets its last controls this much later, as
    // a busy client builds a window: "preferences" its icons, "mail-preferences" its
    // check boxes and icons.
    std::map<std::string, unsigned> build_late_ms;
    bool keep_input_after_enter = false;           // Enter sends but leaves the text
    // A text set into a room's input box by another program is taken, and then the
    // client is busy this long before it answers the set text.
    unsigned set_text_hang_ms = 0;
    std::set<std::string> unreachable_recipients;  // instant messages answered by a box
    // After a send, the "Send Instant Message" window stays, captioned "Instant Message
    // To: NAME", instead of closing.
    bool recaption_sent_instant_message = false;
    // Members whose window opens with its check box in the third, indeterminate state
    // (a three-state box); a click takes a member off.
    std::set<std::string> indeterminate_members;

    // How much later the action's window gets its last controls; 0: at once.
    unsigned BuildLateMs(const std::string& action) const {
        const auto late = build_late_ms.find(action);
        return late == build_late_ms.end() ? 0 : late->second;
    }

    void Clear() { *this = Faults{}; }
};

}  // namespace lumivex::practice
