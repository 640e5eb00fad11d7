#pragma once
#include <cstdint>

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

// GetMenuString for the entry with this command identifier (submenus searched too, as
// the window system does): copies its text ("&" marks included) and a terminating zero
// into the buffer, at most capacity - 1 characters, and leaves the rest of the buffer as
// it was; an identifier no entry has leaves all of it. The characters copied (0: none).
int CopyMenuItemString(MenuHandle menu, std::uint32_t command_id, char* buffer, int capacity);

}  // namespace lumivex
