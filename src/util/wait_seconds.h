#pragma once

namespace lumivex {

// Waits about `seconds` whole seconds (between n - 0.5 and n + 0.5, as the timer's
// start is rounded) while the windows stay alive: between messages it sleeps in the
// message queue. A negative wait returns at once; a wait across midnight ends on time.
void WaitSeconds(int seconds);

}  // namespace lumivex
