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

// The presses a fault can make slow.
inline bool IsSlowPressKind(std::string_view kind) {
    return kind == "enter" || kind == "send-icon" || kind == "check-box" || kind == "delete-icon" ||
           kind == "mail-icon" || kind == "keyword" || kind == "confirm-icon";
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
    // Typed into the room's input box during the next Enter, once the client has acted on
    // it and before it answers: keys a user pressed while the client was busy.
    std::string typed_during_enter;
    // A text set into a room's input box by another program is taken, and then the
    // client is busy this long before it answers the set text.
    unsigned set_text_hang_ms = 0;
    std::set<std::string> unreachable_recipients;  // instant messages answered by a box
    // After a send, the "Send Instant Message" window stays, captioned "Instant Message
    // To: NAME", instead of closing.
    bool recaption_sent_instant_message = false;
    // Presses the client takes and then handles for a while before doing what was asked,
    // as a busy client does, by kind: "enter" (Enter in a chat room's input box or its
    // send icon), "send-icon" (the send icon of a mail composer or an instant-message
    // window), "check-box" (a member window's check box), "delete-icon" (a mail list's
    // delete icon, with a row selected), "mail-icon" (the preferences' mail icon). Every
    // `every`-th press of the
    // kind (counted from the first) is slow by `ms`. Also "keyword" (Enter in the
    // keyword box) and "confirm-icon" (the "Mail Preferences" dialog's OK).
    struct SlowPress {
        unsigned ms = 0;
        unsigned every = 1;
        unsigned seen = 0;
    };
    std::map<std::string, SlowPress> slow_presses;
    // Members whose window opens with its check box in the third, indeterminate state
    // (a three-state box); a click takes a member off.
    std::set<std::string> indeterminate_members;
    // A member window's check box answers its click at once but shows the new mark (and
    // the client takes it) this much later, as a client that acts after answering; 0: at
    // once.
    unsigned late_mark_ms = 0;

    // How much later the action's window gets its last controls; 0: at once.
    unsigned BuildLateMs(const std::string& action) const {
        const auto late = build_late_ms.find(action);
        return late == build_late_ms.end() ? 0 : late->second;
    }

    // Counts a press of the kind; how long the client is to handle it before acting (0:
    // at once).
    unsigned TakeSlowPress(const std::string& kind) {
        const auto slow = slow_presses.find(kind);
        if (slow == slow_presses.end())
            return 0;
        SlowPress& press = slow->second;
        ++press.seen;
        return press.seen % press.every == 0 ? press.ms : 0;
    }

    void Clear() { *this = Faults{}; }
};

}  // namespace lumivex::practice
