#include "fade/library/win32/fade_deliveries.h"

#include "chatlink/chat_room.h"
#include "fade/library/preset_fades.h"
#include "fade/library/win32/keep_input_delivery.h"

namespace lumivex {

namespace {
constexpr Waited<ChatLineOutcome> kNothingSent{ChatLineOutcome::kNotTaken, Completion::kCompleted};
}

Waited<ChatLineOutcome> DeliverLine(const DeliverableLine& line, WaitLimit limit,
                                    std::string* unrestored) {
    switch (line.delivery) {
        case LineDelivery::kNone:
            return kNothingSent;
        case LineDelivery::kChatLine:
            return {TrySendChatLine(line.markup, limit), Completion::kCompleted};
        case LineDelivery::kBoldChatLine:
            return SendBoldChatLine(line.markup, limit, unrestored);
        case LineDelivery::kChatLineKeepInput:
            return SendChatLineKeepInput(line.markup, limit, unrestored);
    }
    return kNothingSent;
}

Waited<ChatLineOutcome> PresetFade(int row, std::string_view text, WaitLimit limit) {
    const auto line = BuildPresetFade(row, text);
    return line ? DeliverLine(*line, limit) : kNothingSent;
}

bool PaletteFade(Palette palette, std::string_view text) {
    return SendChatLine(BuildPaletteFade(palette, text));
}

Waited<ChatLineOutcome> TwoToneFade(int row, std::string_view text, std::string_view header_digits,
                         WaitLimit limit) {
    const auto line = BuildTwoToneFade(row, text, header_digits);
    return line ? DeliverLine(*line, limit) : kNothingSent;
}

WavyTextResult WavyText(std::string_view text, WaitLimit limit) {
    const ChatLineOutcome posted = TrySendChatLine(kWavyTextPostedLine, limit);
    return {BuildWavyText(text), posted};
}

}  // namespace lumivex
