#pragma once
#include <string>
#include <string_view>

namespace lumivex {

// The credit line that opens every load and unload announcement.
inline constexpr std::string_view kCreditLine = "^\xB2\xAC- Lumivex [ by Quillon ]";

// "^²¬- Loaded by: [ " + name in lower case + " ] at [ " + date + " ]".
std::string LoadedByLine(std::string_view screen_name, std::string_view date_phrase);
// The same with "^²¬- UnLoaded by: [ ".
std::string UnloadedByLine(std::string_view screen_name, std::string_view date_phrase);

}  // namespace lumivex
