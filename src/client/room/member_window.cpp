#include "client/room/member_window.h"

#include "chatlink/client_tree.h"
#include "client/room/member_matching.h"
#include "client/shared/client_classes.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"

namespace lumivex {

bool IsMemberWindow(WindowHandle window) {
    // Always all five lookups, in this order.
    const bool check_box = FindChildWindow(window, nullptr, kCheckboxClass) != nullptr;
    const bool label = FindChildWindow(window, nullptr, kStaticClass) != nullptr;
    const bool glyph = FindChildWindow(window, nullptr, kGlyphClass) != nullptr;
    const WindowHandle first_icon = FindChildWindow(window, nullptr, kIconClass);
    // The second icon is the next one after the first; "after nothing" would be the first.
    const WindowHandle second_icon =
        first_icon ? FindChildWindow(window, first_icon, kIconClass) : nullptr;
    return check_box && label && glyph && first_icon && second_icon;
}

WindowHandle LocateMemberWindow() {
    for (WindowHandle document = FirstDocumentWindow(); document != nullptr;
         document = NextDocumentWindow(document)) {
        if (IsMemberWindow(document))
            return document;
    }
    return nullptr;
}

bool MemberWindowShows(WindowHandle window, std::string_view member) {
    const WindowHandle label = window ? FindChildWindow(window, nullptr, kStaticClass) : nullptr;
    const auto shown = TryReadWindowText(label);
    return shown && (shown->empty() || NameEqualsIgnoringCase(*shown, member));
}

}  // namespace lumivex
