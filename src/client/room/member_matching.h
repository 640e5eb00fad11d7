#pragma once
#include <string_view>

namespace lumivex {

// How the ignore operations compare member names with what the caller gives: both texts
// lower-cased (Windows-1252 letters included), then compared.

// The name equals `wanted`, ignoring case.
bool NameEqualsIgnoringCase(std::string_view name, std::string_view wanted);

// `part` occurs in the name, ignoring case. An empty part occurs in every non-empty name;
// an empty name contains nothing, not even the empty text.
bool NameContainsIgnoringCase(std::string_view name, std::string_view part);

}  // namespace lumivex
