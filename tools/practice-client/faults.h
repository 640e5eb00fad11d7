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
           action == "parental-controls" || action == "parental-answer" ||
           action == "write-mail" || action == "forward-mail" || action == "im-window" ||
           action == "popup-menu";
}

// Misbehaviour a scenario switches on. Actions are named by the window they open
// ("member-window"); a hung client is a pause of the whole user-interface thread and is
// started by the control channel.
struct Faults {
    std::set<std::string> never_open;               // actions that open nothing
    std::map<std::string, unsigned> open_delay_ms;  // actions that open late
    bool keep_input_after_enter = false;            // Enter sends but leaves the text
    std::set<std::string> unreachable_recipients;   // instant messages answered by a box

    void Clear() { *this = Faults{}; }
};

}  // namespace lumivex::practice
