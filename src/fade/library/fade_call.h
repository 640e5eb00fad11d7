#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "fade/blend.h"
#include "fade/color.h"
#include "fade/styled_line.h"
#include "fade/writers/budget.h"
#include "fade/writers/dialect.h"

namespace lumivex {

// What a fade call may ask for besides its colours and text.
struct FadeOptions {
    Dialect dialect = Dialect::kChat;  // the chat's colour language to write
    Blend blend;                       // how the colours between the given ones are found
    LengthBudget budget;               // no limit unless set
    bool wavy = false;                 // lift and lower the characters in turn
    CharacterStyle style = 0;          // kBold, kItalic, ... for the whole line
};

// A line faded and written.
struct FadeResult {
    bool fits = true;        // false: over the budget even in one colour; `line` is empty
    std::string line;        // in the dialect; characters in Windows-1252, as the text
    bool widened = false;    // colour spans were widened to fit the budget
    std::size_t spans = 0;   // how many colour spans then
};

// Fades `text` over the colours (two, three, four, five, ten or any other count, as
// StyledColorFade picks the fade) and writes it in the dialect. In the chat dialect with
// the RGB blend the line is byte for byte what the fade builders write.
//
//   lumivex::FadeOptions options;
//   options.dialect = lumivex::Dialect::kMinecraft;
//   options.blend.space = lumivex::BlendSpace::kOklab;
//   options.budget.max_length = 256;  // Minecraft's chat: UTF-16 code units
//   const lumivex::ColorValue colors[] = {0x3300FF, 0x33CC33};  // red in the low byte
//   lumivex::FadeResult faded = lumivex::FadeColorsAs(colors, "hello server", options);
FadeResult FadeColorsAs(std::span<const ColorValue> colors, std::string_view text,
                        const FadeOptions& options);

// The chat markup of the colour fade of as many colours as given, from the builders
// themselves: the fades of two, three, four, five and ten colours, the many-colour fade
// for every other count.
FadedText FadeColorsInChat(std::span<const ColorValue> colors, std::string_view text, bool wavy);

// Writes a styled line of any fade (styled_fades.h) in a dialect within a budget.
FadeResult WriteFaded(const StyledLine& line, Dialect dialect, const LengthBudget& budget);

}  // namespace lumivex
