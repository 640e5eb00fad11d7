#pragma once
#include <cstdint>
#include <string_view>

namespace lumivex {

// Commands of the client's menu bar, run without opening a menu: the main window is sent
// the WM_COMMAND (wParam the item's command identifier, lParam 0) that choosing the item
// would send. The send returns when the client has handled the command, or when the send
// bound has passed (a command that opens a modal window in the client). The menus are
// read with the window system's menu calls; under Wine these see only the menus of the
// calling program, so from another program the menu bar reads as empty there and
// nothing is sent (on Windows the client's menus can be read from outside).

// The item at `item_position` of the drop-down menu at `menu_position` (both from 0).
// Returns whether a command was sent and handled. A position without a plain item (no
// such menu or item, or an item that opens a submenu) sends nothing.
bool RunMenuCommand(std::int32_t menu_position, std::int32_t item_position);

// The first item, drop-down menus in bar order and items in menu order (submenus of
// items are not searched), whose text holds `text`, ignoring case: the item's text is
// searched in a buffer of 100 characters that starts as spaces, so the spaces behind the
// text match too (see menu_text_match.h). Returns whether an item matched and its
// command was sent and handled.
bool RunMenuCommandByText(std::string_view text);

}  // namespace lumivex
