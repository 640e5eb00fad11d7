/*
 * Provides null-guarded wrappers over the menu functions, used to walk a window's menu bar, its
 * drop-downs and the texts of their entries.
 */
#include "platform/menus.h"

#include <windows.h>

namespace lumivex {

MenuHandle WindowMenuBar(WindowHandle window) {
    return window == nullptr ? nullptr : ::GetMenu(window);
}

MenuHandle SubMenuAt(MenuHandle menu, int position) {
    return menu == nullptr ? nullptr : ::GetSubMenu(menu, position);
}

int MenuItemCount(MenuHandle menu) {
    return menu == nullptr ? -1 : ::GetMenuItemCount(menu);
}

std::uint32_t MenuItemId(MenuHandle menu, int position) {
    return ::GetMenuItemID(menu, position);
}

int CopyMenuItemString(MenuHandle menu, std::uint32_t command_id, char* buffer, int capacity) {
    if (menu == nullptr)
        return 0;
    // MF_BYCOMMAND makes command_id an identifier rather than a position.
    return ::GetMenuStringA(menu, command_id, buffer, capacity, MF_BYCOMMAND);
}

}  // namespace lumivex
