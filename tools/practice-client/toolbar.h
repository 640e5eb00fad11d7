#pragma once
#include <windows.h>

namespace lumivex::practice {

class Desktop;

// Fills the main window's toolbar strip ("_AOL_Toolbar"): twelve "_AOL_Icon" buttons and
// the keyword box. Every click on an icon writes "toolbar_icon". Icons 3 ("Mail Center"),
// 6 ("My AOL") and 10 ("People") open a pop-up menu below themselves (the action
// "popup-menu", so the faults can hold it back), writing "popup_menu" with where the
// pointer was; the entry chosen writes "toolbar_menu" and does what it names:
//   icon 3:  Read Mail, Write Mail, Old Mail, Sent Mail, Address Book, ----,
//            Mail Extras > (Mail Controls, Mail Signatures)
//   icon 6:  Setup AOL, Screen Names, Preferences (opens "Preferences"),
//            Parental Controls (opens "Parental Controls"), Passwords, Billing
//   icon 10: People Connection, Chat Now, Find a Chat, Locate Member Online,
//            Get a Member's Profile (opens "Get a Member's Profile"), Member Directory
// Icon 2 ("Write") opens the "Write Mail" composer directly, with no menu (mail_desk.h).
// The keyword box is an "_AOL_Combobox" with an "Edit" child; WM_CHAR 13 in the field
// opens what it holds (keyword_box.h).
bool BuildToolbar(Desktop& desktop, HWND strip);

}  // namespace lumivex::practice
