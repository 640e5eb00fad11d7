#pragma once
#include "fade/color.h"

namespace lumivex {

// How a finished library line leaves the system.
enum class LineDelivery {
    kNone,               // built, and not sent
    kChatLine,           // SendChatLine: into the chat room unchanged
    kBoldChatLine,       // SendBoldChatLine: "<b>" + line + "</b>", the user's input kept
    kChatLineKeepInput,  // SendChatLineKeepInput: unchanged, the user's input kept
};

// A built line and the way its fade delivers it.
struct DeliverableLine {
    FadedText markup;
    LineDelivery delivery = LineDelivery::kNone;
};

}  // namespace lumivex
