#pragma once
#include <string_view>

namespace lumivex {

// Shows `text` in a modal message box with only an OK button and returns when the user
// has closed it. Messages of this thread's windows go on being handled meanwhile.
void ShowOkMessageBox(std::string_view text, std::string_view caption);

}  // namespace lumivex
