#pragma once
#include <string>
#include <string_view>

namespace lumivex {

// The line with the first character of every word in bold: "<b>" + the first character
// + "</b>", then every further character as it stands, a space adding "<b>" behind it
// and a word's first character "</b>" (a space with a space on both sides adds nothing).
// "ab cd" gives "<b>a</b>b <b>c</b>d"; the tags are not balanced afterwards.
std::string BoldInitialsLine(std::string_view text);

// The lines the ignore operations tell the room, the member's name lower-cased inside.
std::string IgnoredAnnouncementText(std::string_view member);    // "... ] xed fa shizzo ..."
std::string UnignoredAnnouncementText(std::string_view member);  // "... ] unxed cuz ..."

}  // namespace lumivex
