/*
 * Builds the toolbar strip as a row of icon buttons sized to their captions, followed by the
 * keyword box, then replaces the strip's window procedure so that button clicks reach
 * OnIconClicked. A heap Toolbar kept in the strip's user data holds the desktop and the strip's
 * previous procedure; StripProc reads it on every message and deletes it on WM_NCDESTROY. A click
 * writes a record and then opens the mail composer, does nothing, or queues a pop-up menu through
 * the desktop's actions. MakeMenu numbers the commands so that the identifier TrackPopupMenu
 * returns leads back to its entry.
 */
#include "toolbar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "desktop.h"
#include "keyword_box.h"
#include "layout.h"
#include "message_arrival.h"
#include "panel_class.h"

namespace lumivex::practice {
namespace {

// Indexed by icon number minus one; the count sets how many buttons are made and which icon
// numbers StripProc accepts.
constexpr const char* kIconLabels[] = {"Read",     "Write",  "Mail Center", "Print",
                                       "My Files", "My AOL", "Favorites",   "Internet",
                                       "Channels", "People", "Quotes",      "Perks"};
// At 96 dots per inch (layout.h); an icon is as wide as its caption needs.
constexpr int kNarrowestIcon = 40;
constexpr int kIconPadding = 6;  // on either side of the caption
constexpr int kIconHeight = 32;
constexpr int kKeywordBoxWidth = 200;
// Button i, counted from 0, gets identifier 2000 + i, so StripProc turns identifier 2005 back into
// icon 6.
constexpr int kFirstIconId = 2000;
// Commands are numbered from here in the order MakeMenu meets them, submenus included.
constexpr UINT kFirstEntryId = 3000;

using Open = void (*)(Desktop&);

// An entry of a pop-up menu: a command, a separator (no text) or a submenu.
struct MenuEntry {
    const char* text;
    // An entry without a function still writes "toolbar_menu" but opens nothing.
    Open open = nullptr;
    std::vector<MenuEntry> submenu = {};
};

// Wrappers with the Open signature, so that menu entries can reach the service windows through the
// desktop.
void OpenPreferences(Desktop& desktop) {
    desktop.services().OpenPreferences();
}
void OpenParentalControls(Desktop& desktop) {
    desktop.services().OpenParentalControls();
}
void OpenProfileLookup(Desktop& desktop) {
    desktop.services().OpenProfileLookup();
}

// The entries of icon N's menu; empty for an icon without one.
std::vector<MenuEntry> MenuOfIcon(int icon) {
    switch (icon) {
        case 3:
            return {{"Read Mail"},
                    {"Write Mail"},
                    {"Old Mail"},
                    {"Sent Mail"},
                    {"Address Book"},
                    {nullptr},
                    {"Mail Extras", nullptr, {{"Mail Controls"}, {"Mail Signatures"}}}};
        case 6:
            return {{"Setup AOL"},
                    {"Screen Names"},
                    {"Preferences", &OpenPreferences},
                    {"Parental Controls", &OpenParentalControls},
                    {"Passwords"},
                    {"Billing"}};
        case 10:
            return {{"People Connection"},
                    {"Chat Now"},
                    {"Find a Chat"},
                    {"Locate Member Online"},
                    {"Get a Member's Profile", &OpenProfileLookup},
                    {"Member Directory"}};
        default:
            return {};
    }
}

// Makes the pop-up menu; `chosen` gets each command's entry by its identifier.
HMENU MakeMenu(const std::vector<MenuEntry>& entries, std::vector<const MenuEntry*>& chosen) {
    // The shared `chosen` keeps one numbering across submenus: in icon 3's menu, Read Mail through
    // Address Book take 3000 to 3004, and Mail Controls and Mail Signatures take 3005 and 3006.
    HMENU menu = ::CreatePopupMenu();
    for (const MenuEntry& entry : entries) {
        if (entry.text == nullptr) {
            ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        } else if (!entry.submenu.empty()) {
            HMENU sub = MakeMenu(entry.submenu, chosen);
            ::AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), entry.text);
        } else {
            // `chosen` points into `entries`, so it is only valid while the caller keeps that
            // vector alive.
            chosen.push_back(&entry);
            ::AppendMenuA(menu, MF_STRING, kFirstEntryId + chosen.size() - 1, entry.text);
        }
    }
    return menu;
}

struct Toolbar {
    Desktop& desktop;
    // The strip's procedure from before StripProc replaced it; every message is passed on to it.
    WNDPROC strip_proc;
};

void ShowIconMenu(Desktop& desktop, HWND icon_window, int icon) {
    const std::vector<MenuEntry> entries = MenuOfIcon(icon);
    std::vector<const MenuEntry*> chosen;
    HMENU menu = MakeMenu(entries, chosen);
    RECT place;
    ::GetWindowRect(icon_window, &place);
    POINT pointer{};
    ::GetCursorPos(&pointer);
    desktop.transcript().Write("popup_menu", {{"icon", std::int64_t{icon}},
                                              {"pointer_x", std::int64_t{pointer.x}},
                                              {"pointer_y", std::int64_t{pointer.y}}});
    HWND owner = ::GetAncestor(icon_window, GA_ROOT);
    // TPM_RETURNCMD makes the call return the chosen identifier, or 0 when the menu is dismissed,
    // instead of sending WM_COMMAND; the menu opens at the icon's bottom-left corner.
    const auto id = static_cast<UINT>(
        ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN,
                         place.left, place.bottom, 0, owner, nullptr));
    ::DestroyMenu(menu);
    // Unsigned arithmetic: 0 and any identifier outside the numbered commands both fail this test.
    if (id < kFirstEntryId || id - kFirstEntryId >= chosen.size())
        return;  // closed without a choice
    const MenuEntry& entry = *chosen[id - kFirstEntryId];
    // Chosen by the keys (each written as "menu_key"), not by the click being handled.
    const WithoutArrival chosen_by_keys;
    desktop.transcript().Write("toolbar_menu",
                               {{"icon", std::int64_t{icon}}, {"entry", std::string(entry.text)}});
    if (entry.open != nullptr)
        entry.open(desktop);
}

void OnIconClicked(Desktop& desktop, HWND icon_window, int icon) {
    desktop.transcript().Write("toolbar_icon", {{"icon", std::int64_t{icon}},
                                                {"label", std::string(kIconLabels[icon - 1])}});
    if (icon == 2) {
        desktop.mail().OpenWriteMail();  // "Write Mail" at once, no menu
        return;
    }
    if (MenuOfIcon(icon).empty())
        return;
    // The menu is queued as an action rather than shown at once, so the icon may be gone by the
    // time it runs; hence the IsWindow check.
    desktop.RunAction("popup-menu", [&desktop, icon_window, icon] {
        if (::IsWindow(icon_window))
            ShowIconMenu(desktop, icon_window, icon);
    });
}

LRESULT CALLBACK StripProc(HWND strip, UINT message, WPARAM wparam, LPARAM lparam) {
    // Null before BuildToolbar stores it and after WM_NCDESTROY clears it; such messages go to
    // DefWindowProcA.
    auto* toolbar = reinterpret_cast<Toolbar*>(::GetWindowLongPtrA(strip, GWLP_USERDATA));
    if (toolbar == nullptr)
        return ::DefWindowProcA(strip, message, wparam, lparam);
    // Copied first, because WM_NCDESTROY deletes the Toolbar before the final CallWindowProcA.
    const WNDPROC strip_proc = toolbar->strip_proc;
    if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
        const int icon = LOWORD(wparam) - kFirstIconId + 1;
        if (icon >= 1 && icon <= static_cast<int>(std::size(kIconLabels))) {
            OnIconClicked(toolbar->desktop, reinterpret_cast<HWND>(lparam), icon);
            return 0;
        }
    }
    // The user data is cleared and the old procedure restored before the delete, so later messages
    // never reach a freed Toolbar.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(strip, GWLP_USERDATA, 0);
        ::SetWindowLongPtrA(strip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(strip_proc));
        delete toolbar;
    }
    return ::CallWindowProcA(strip_proc, strip, message, wparam, lparam);
}

}  // namespace

bool BuildToolbar(Desktop& desktop, HWND strip) {
    auto* instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(strip, GWLP_HINSTANCE));
    if (!EnsurePanelClass(instance, "_AOL_Icon"))
        return false;
    int left = Scaled(2);
    for (std::size_t i = 0; i < std::size(kIconLabels); ++i) {
        // In unscaled units, a caption 20 wide gets max(40, 20 + 12) = 40, and one 50 wide gets
        // 62.
        const int width =
            std::max(Scaled(kNarrowestIcon), TextWidth(kIconLabels[i]) + 2 * Scaled(kIconPadding));
        HWND icon = ::CreateWindowExA(0, "_AOL_Icon", kIconLabels[i], WS_CHILD | WS_VISIBLE, left,
                                      Scaled(2), width, Scaled(kIconHeight), strip,
                                      reinterpret_cast<HMENU>(kFirstIconId + i), instance, nullptr);
        if (icon == nullptr)
            return false;
        left += width + Scaled(2);
    }
    // The box starts 8 units after the last icon's gap, is 200 wide, and runs from y 6 to 30.
    const int keyword_left = left + Scaled(8);
    if (!BuildKeywordBox(
            desktop, strip,
            {keyword_left, Scaled(6), keyword_left + Scaled(kKeywordBoxWidth), Scaled(6 + 24)}))
        return false;
    // From here on the strip owns the Toolbar. If building fails earlier, none is made and the
    // strip keeps its own procedure.
    auto* toolbar = new Toolbar{desktop, nullptr};
    ::SetWindowLongPtrA(strip, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(toolbar));
    toolbar->strip_proc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(strip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StripProc)));
    return true;
}

}  // namespace lumivex::practice
