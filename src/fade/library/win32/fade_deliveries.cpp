#include "fade/library/win32/fade_deliveries.h"

#include "chatlink/chat_room.h"
#include "fade/library/preset_fades.h"
#include "fade/library/win32/keep_input_delivery.h"

namespace lumivex {

Waited<bool> DeliverLine(const DeliverableLine& line, WaitLimit limit) {
    switch (line.delivery) {
        case LineDelivery::kNone:
            return {false, Completion::kCompleted};
        case LineDelivery::kChatLine:
            return {SendChatLine(line.markup), Completion::kCompleted};
        case LineDelivery::kBoldChatLine:
            return SendBoldChatLine(line.markup, limit);
        case LineDelivery::kChatLineKeepInput:
            return SendChatLineKeepInput(line.markup, limit);
    }
    return {false, Completion::kCompleted};
}

Waited<bool> PresetFade(int row, std::string_view text, WaitLimit limit) {
    const auto line = BuildPresetFade(row, text);
    return line ? DeliverLine(*line, limit) : Waited<bool>{false, Completion::kCompleted};
}

bool PaletteFade(Palette palette, std::string_view text) {
    return SendChatLine(BuildPaletteFade(palette, text));
}

Waited<bool> TwoToneFade(int row, std::string_view text, std::string_view header_digits,
                         WaitLimit limit) {
    const auto line = BuildTwoToneFade(row, text, header_digits);
    return line ? DeliverLine(*line, limit) : Waited<bool>{false, Completion::kCompleted};
}

FadedText WavyText(std::string_view text) {
    SendChatLine(kWavyTextPostedLine);
    return BuildWavyText(text);
}

}  // namespace lumivex
