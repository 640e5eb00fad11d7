#pragma once
#include <windows.h>

#include <string>

namespace lumivex::practice {

class Desktop;

// The link that opens the client's parental controls.
inline constexpr char kParentalControlsLink[] = "aol://4344:1580.prntcon.12263709.564517913";
// The start of a link that opens the window for sending an instant message to the
// screen name behind it.
inline constexpr char kInstantMessageLink[] = "aol://9293:";

// The toolbar's keyword box: an "_AOL_Combobox" holding an "Edit" field, at `place` in
// the strip's pixels. WM_CHAR 13 in the field opens what it holds (OpenKeyword); a
// person's Enter does the same.
bool BuildKeywordBox(Desktop& desktop, HWND strip, const RECT& place);

// What the client does with a keyword or link: writes "keyword" with the field's text as
// it stands, then, spaces at either end taken off, opens an instant-message link's
// "Send Instant Message" window or the parental-controls link's window. Other keywords
// are only written down.
void OpenKeyword(Desktop& desktop, const std::string& text);

}  // namespace lumivex::practice
