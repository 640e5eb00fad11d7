#pragma once

namespace lumivex {

// What WaitSeconds needs from the world, so its timing rule can be tested without
// real waits: a timer of seconds since local midnight (single precision, back to 0 at
// midnight) and a way to rest until a message arrives or the given time has passed.
class WaitClock {
public:
    virtual ~WaitClock() = default;
    virtual float SecondsSinceMidnight() = 0;
    // Sleeps in the message queue for at most `seconds`, then handles pending messages.
    virtual void RestAndPump(double seconds) = 0;
};

// The timing rule of WaitSeconds: the start is the timer rounded to a whole second
// (half to even), and the wait ends once the timer has moved `seconds` past it, so a
// wait of n lasts between n - 0.5 and n + 0.5 seconds. A wait across midnight ends on
// time: the timer's jump back to 0 is counted as the day it is.
void WaitSecondsOn(WaitClock& clock, int seconds);

}  // namespace lumivex
