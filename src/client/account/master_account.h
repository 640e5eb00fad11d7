#pragma once
#include <optional>

#include "chatlink/chat_room.h"
#include "client/shared/act_outcome.h"
#include "util/wait_limit.h"

namespace lumivex {

// What the master-account test found out and how the room was told.
struct MasterAccountAnswer {
    // kDone: the client answered. kNotThere: no keyword box. kNoAnswer: the link was not
    // taken, or the parental-controls window or an answer with text did not come in time
    // (nothing was told to the room).
    ActOutcome outcome = ActOutcome::kNoAnswer;
    bool master = false;
    std::optional<ChatLineOutcome> told;  // the chat line's outcome, once answered
};

// Whether the screen name signed on to the client is the master screen name of its
// account, told to the chat room as well. Opens the parental-controls link, waits for
// the "Parental Controls" window that opens after it and its first "_AOL_Icon", presses
// the icon once (posted click) and waits for a top-level "_AOL_Modal" window, one that
// was not open before the press, whose first "_AOL_Static" shows text. That text, its
// line breaks taken out, equal to "Set Parental Controls" means master. The master or
// not-master line goes to the chat room (with no room open the answer is still given),
// then the answer window and the parental-controls window are asked to close. Windows
// the user had open are never pressed or closed. Every wait shares the limit; when the
// window or an answer did not come in time, the parental-controls window this call
// opened is asked to close.
MasterAccountAnswer TestMasterAccount(WaitLimit limit = {});

}  // namespace lumivex
