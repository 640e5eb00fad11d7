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

std::string ReadMenuItemString(MenuHandle menu, std::uint32_t command_id) {
    if (menu == nullptr)
        return {};
    const int length = ::GetMenuStringA(menu, command_id, nullptr, 0, MF_BYCOMMAND);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = ::GetMenuStringA(menu, command_id, text.data(), length + 1, MF_BYCOMMAND);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace lumivex
