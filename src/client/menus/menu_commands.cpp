#include "client/menus/menu_commands.h"

#include <string>

#include "chatlink/client_tree.h"
#include "client/menus/menu_text_match.h"
#include "platform/menus.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

// What GetMenuItemID gives for an entry that opens a submenu, or for no entry at all.
constexpr std::uint32_t kNoCommand = 0xFFFFFFFF;

bool SendCommand(WindowHandle main, std::uint32_t id) {
    return static_cast<bool>(SendToWindow(main, Message::kCommand, id, 0));
}

}  // namespace

bool RunMenuCommand(std::int32_t menu_position, std::int32_t item_position) {
    const WindowHandle main = FindTopLevelWindow(kMainWindowClass);
    const MenuHandle menu = SubMenuAt(WindowMenuBar(main), menu_position);
    if (menu == nullptr)
        return false;
    const std::uint32_t id = MenuItemId(menu, item_position);
    if (id == kNoCommand)
        return false;  // sending it would run whatever command 0xFFFF is
    return SendCommand(main, id);
}

bool RunMenuCommandByText(std::string_view text) {
    const WindowHandle main = FindTopLevelWindow(kMainWindowClass);
    const MenuHandle bar = WindowMenuBar(main);
    const int menus = MenuItemCount(bar);
    for (int menu_position = 0; menu_position < menus; ++menu_position) {
        const MenuHandle menu = SubMenuAt(bar, menu_position);
        const int items = MenuItemCount(menu);
        for (int item_position = 0; item_position < items; ++item_position) {
            const std::uint32_t id = MenuItemId(menu, item_position);
            std::string buffer = BlankMenuTextBuffer();
            CopyMenuItemString(menu, id, buffer.data(), static_cast<int>(buffer.size()));
            if (MenuTextBufferContains(buffer, text))
                return id != kNoCommand && SendCommand(main, id);
        }
    }
    return false;
}

}  // namespace lumivex
