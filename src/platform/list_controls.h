#pragma once
#include <string>
#include <string_view>

#include "platform/window_handle.h"

namespace lumivex {

// Entries of list boxes (LISTBOX) and combo boxes (COMBOBOX), through their messages.
// Counts are 0 and texts empty when the control is not usable.

int ListEntryCount(WindowHandle list);
// LB_ADDSTRING: the last entry, or in its place when the list keeps its entries sorted.
void AddListEntry(WindowHandle list, std::string_view text);

int ComboEntryCount(WindowHandle combo);
// The text of entry `index` of a combo box's list, read the wide way and converted to
// the code page, like ReadListItemText (window_messages.h), so it works across programs.
std::string ReadComboItemText(WindowHandle combo, int index);
// CB_ADDSTRING, like AddListEntry.
void AddComboEntry(WindowHandle combo, std::string_view text);

}  // namespace lumivex
