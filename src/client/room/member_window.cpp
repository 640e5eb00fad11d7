#include "client/room/member_window.h"

#include "chatlink/client_tree.h"
#include "client/room/member_matching.h"
#include "client/room/member_record.h"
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
    if (!shown)
        return false;
    if (shown->empty() || NameEqualsIgnoringCase(*shown, member))
        return true;
    // A name read from the client's memory is cut at its window's size: the label shows
    // it whole.
    return member.size() >= kScreenNameWindowSize &&
           NameEqualsIgnoringCase(std::string_view(*shown).substr(0, member.size()), member);
}

}  // namespace lumivex
