#pragma once
#include <string_view>

namespace lumivex {

// The caption of the fade library's complaint box.
inline constexpr std::string_view kComplaintCaption = "Lumivex";

// Makes the fade library's complaints (a colour count below one) appear in a message box
// with only an OK button; the complaining operation goes on when the user presses OK.
void InstallMessageBoxComplaints();

}  // namespace lumivex
