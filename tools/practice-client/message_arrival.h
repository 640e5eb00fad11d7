#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace lumivex::practice {

// How a press, key, close or command reached the client's user-interface thread:
//   "sent"   - by another thread or process, which waits until the client has handled it
//              (a window the client then holds open keeps the sender waiting);
//   "posted" - put into the client's queue, the sender going on at once.
// A two-message press whose halves came differently reads "posted, then sent" (or the
// other way round). What the client's own windows send each other while they handle a
// message (a button telling its parent it was clicked) takes that message's arrival.
//
// The window system tells it per message: the client's message loops hand every posted
// message over through DispatchPosted, and a hook sees each message sent to the thread,
// with whether it came from another thread, before and after its window handles it.
// (Asking while handling, as InSendMessageEx does, tells only whether the thread is
// inside some sent message: a posted message handled in a window's own message loop,
// under a sent press, would read as sent.)

// Watches how messages arrive on the calling thread while it lives; one per
// user-interface thread of a client. `on_menu_key` hears of every key that reaches a
// pop-up menu of this thread while it is shown (the menu's own loop takes posted ones;
// sent ones go to the menu window), with the key and "sent" or "posted".
class ArrivalWatch {
  public:
    using MenuKeyHandler = std::function<void(WPARAM key, const char* arrival)>;

    explicit ArrivalWatch(MenuKeyHandler on_menu_key);
    ~ArrivalWatch();
    ArrivalWatch(const ArrivalWatch&) = delete;
    ArrivalWatch& operator=(const ArrivalWatch&) = delete;

    bool active() const { return call_hook_ != nullptr && return_hook_ != nullptr; }

  private:
    HHOOK call_hook_ = nullptr;
    HHOOK return_hook_ = nullptr;
    HHOOK menu_hook_ = nullptr;
};

// Translates and dispatches a message that a message loop of the client took from its
// queue: its handling knows that it was posted.
void DispatchPosted(const MSG& message);

// The arrival of the press, key, close or command being handled on this thread;
// std::nullopt outside of one (a control command, a timer, a read).
std::optional<std::string> CurrentArrival();

// While one lives, CurrentArrival() is std::nullopt: for what the client records in the
// middle of a press that the press did not cause (a menu entry chosen by keys).
class WithoutArrival {
  public:
    WithoutArrival();
    ~WithoutArrival();
    WithoutArrival(const WithoutArrival&) = delete;
    WithoutArrival& operator=(const WithoutArrival&) = delete;
};

// The name a menu key is recorded under ("Down", "Enter" ...), or its number.
std::string MenuKeyName(WPARAM key);

}  // namespace lumivex::practice
