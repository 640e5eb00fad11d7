#pragma once
#include <string>
#include <string_view>

#include "chatlink/chat_room.h"
#include "fade/library/line_delivery.h"
#include "fade/library/palette_fades.h"
#include "fade/library/two_tone_fades.h"
#include "util/wait_limit.h"

namespace lumivex {

// Sends a built library line the way its fade delivers it: TrySendChatLine,
// SendBoldChatLine or SendChatLineKeepInput, within `limit`; a line without a delivery is
// not sent (kNotTaken). value: what became of the line. `unrestored`: as
// SendChatLineKeepInput has it, the user's input it could not put back.
Waited<ChatLineOutcome> DeliverLine(const DeliverableLine& line, WaitLimit limit = {},
                                    std::string* unrestored = nullptr);

// Preset `row` (1 to 63) over `text`, delivered as its row says. Rows 1, 2, 33, 34 and 35
// have no delivery: BuildPresetFade gives their line. A row outside the table sends nothing.
Waited<ChatLineOutcome> PresetFade(int row, std::string_view text, WaitLimit limit = {});

// The palette line over `text`, sent with SendChatLine; whether it reached a chat room.
bool PaletteFade(Palette palette, std::string_view text);

// Two-tone row `row` (1 to 7) over `text`, delivered as its row says; rows 4 and 5 have no
// delivery (BuildTwoToneFade gives their line). Row 7's header carries `header_digits`.
Waited<ChatLineOutcome> TwoToneFade(int row, std::string_view text,
                         std::string_view header_digits = kDefaultTwoToneHeaderDigits,
                         WaitLimit limit = {});

// What WavyText did: the waved text (BuildWavyText), which is not sent, and what became
// of the fixed line it posts.
struct WavyTextResult {
    FadedText wave;
    ChatLineOutcome posted = ChatLineOutcome::kNotTaken;
};

// Posts kWavyTextPostedLine into the chat room with TrySendChatLine (within `limit`) and
// returns the waved text with the post's outcome.
WavyTextResult WavyText(std::string_view text, WaitLimit limit = {});

}  // namespace lumivex
