#pragma once
#include <string>
#include <string_view>

namespace lumivex {

// The characters in front of the first ":"; empty text when there is none.
std::string TextBeforeColon(std::string_view text);

// The characters behind the first TAB (code 9); empty text when there is none.
std::string TextAfterTab(std::string_view text);

}  // namespace lumivex
