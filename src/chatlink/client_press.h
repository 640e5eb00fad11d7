#pragma once
#include <functional>
#include <optional>

#include "platform/window_messages.h"
#include "util/wait_limit.h"

namespace lumivex {

// What became of a press: a message that makes the client do something (Enter in the
// chat room, a click on a send icon, a check box).
enum class PressOutcome {
    kDone,     // the client answered it, or it did not at first and what it shows later
               // says it acted
    kNotDone,  // the message never reached the client, or what it shows later says it
               // did not act
    kUnknown,  // the client took it and still had not answered at the limit: it may act
};

// What the client shows after a press it answered late: true when the press took effect,
// false when it did not, nullopt when the look cannot tell.
using PressLook = std::function<std::optional<bool>()>;

// Decides a press from its send. Answered: kDone. Never reached the client: kNotDone.
// Ran out of the send bound: the client may still be handling it, so this waits (within
// `limit`, pumping) until the client answers `window` again, then `look` decides. Nothing
// is ever pressed again here.
PressOutcome SettlePress(const SendResult& sent, WindowHandle window, WaitLimit limit,
                         const PressLook& look);

// Marks a press as under way for as long as it lives: from its first message until it is
// settled. A press waits on the client (and its late-answer wait pumps this program's
// messages), so a handler may run inside it; such a handler must not press the client
// again while the first press may still be in its hands.
class PressUnderWay {
  public:
    PressUnderWay();
    ~PressUnderWay();
    PressUnderWay(const PressUnderWay&) = delete;
    PressUnderWay& operator=(const PressUnderWay&) = delete;
};

// True while a press is under way (PressUnderWay) on this program's one thread.
bool APressIsUnderWay();

}  // namespace lumivex
