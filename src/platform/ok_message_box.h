#pragma once
#include <string_view>

namespace lumivex {

// Shows `text` in a modal message box with only an OK button and returns when the user
// has closed it. Messages of this thread's windows go on being handled meanwhile.
void ShowOkMessageBox(std::string_view text, std::string_view caption);
// The same with `text` and `caption` in UTF-8, for a text that names a character the
// ANSI code page cannot show.
void ShowOkMessageBoxUtf8(std::string_view text, std::string_view caption);

}  // namespace lumivex
