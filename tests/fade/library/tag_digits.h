#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "fade/color.h"

namespace lumivex::testing_support {

// Colours the fade tests name: values as ComposeColor makes them (red in the low byte).
inline constexpr ColorValue kBlack = 0, kWhite = 16777215, kRed = 255, kGreen = 65280,
                            kBlue = 16711680;

// The six digits behind every `opening` in `markup`, in order: what a reader of the
// chat line sees as the colour of each character.
inline std::vector<std::string> TagDigits(std::string_view markup,
                                          std::string_view opening = "<Font Color=#") {
    std::vector<std::string> digits;
    for (auto at = markup.find(opening); at != std::string_view::npos;
         at = markup.find(opening, at + 1)) {
        digits.emplace_back(markup.substr(at + opening.size(), 6));
    }
    return digits;
}

}  // namespace lumivex::testing_support
