#pragma once
#include <cstdint>
#include <string>

#include "platform/window_handle.h"

struct HMENU__;

namespace lumivex {

// A menu (a window's menu bar or one of its drop-down menus); nullptr means none. Menus
// can only be read inside the program that owns them.
using MenuHandle = HMENU__*;

// The window's menu bar; nullptr for a window without one (or nullptr).
MenuHandle WindowMenuBar(WindowHandle window);
// The drop-down menu at `position` (from 0) of the menu; nullptr when there is none.
MenuHandle SubMenuAt(MenuHandle menu, int position);
// The number of entries; -1 when the menu cannot be read.
int MenuItemCount(MenuHandle menu);
// The command identifier of the entry at `position`, as GetMenuItemID gives it: 0xFFFFFFFF
// for an entry that opens a submenu or a position without entry.
std::uint32_t MenuItemId(MenuHandle menu, int position);

// The text of the entry with this command identifier, as the menu stores it ("&" marks
// included); empty when there is no such entry.
std::string ReadMenuItemString(MenuHandle menu, std::uint32_t command_id);

}  // namespace lumivex
