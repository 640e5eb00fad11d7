/*
 * Runs calls later on timers of the bound window. Each call gets a fresh timer id from a counter
 * and is kept in a map under that id until Run or CancelAll removes it.
 */
#include "delayed_calls.h"

#include <utility>

namespace lumivex::practice {

bool DelayedCalls::After(unsigned milliseconds, std::function<void()> call) {
    const UINT_PTR timer = next_timer_++;
    if (::SetTimer(window_, timer, milliseconds, nullptr) == 0)
        return false;
    pending_[timer] = std::move(call);
    return true;
}

void DelayedCalls::Run(UINT_PTR timer) {
    ::KillTimer(window_, timer);
    const auto found = pending_.find(timer);
    if (found == pending_.end())
        return;
    // The call is moved out and erased before it runs, so it can schedule or cancel other calls
    // without harming the map.
    auto call = std::move(found->second);
    pending_.erase(found);
    call();
}

void DelayedCalls::CancelAll() {
    for (const auto& [timer, call] : pending_)
        ::KillTimer(window_, timer);
    pending_.clear();
}

}  // namespace lumivex::practice
