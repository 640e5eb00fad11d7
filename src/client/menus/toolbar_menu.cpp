#include "client/menus/toolbar_menu.h"

#include <thread>

#include "chatlink/client_tree.h"
#include "client/shared/client_classes.h"
#include "platform/window_geometry.h"
#include "platform/window_lookup.h"
#include "util/rounding.h"

namespace lumivex {
namespace {

// The pop-up menu once the window system shows it; nullptr before.
WindowHandle ShownPopupMenu() {
    const WindowHandle menu = FindTopLevelWindow(kPopupMenuClass);
    return IsWindowShown(menu) ? menu : nullptr;
}

// Looks again and again, resting briefly between looks but not handling this program's
// messages, until a pop-up menu shows or the limit passes.
WindowHandle WaitForShownPopupMenu(WaitLimit limit) {
    const Deadline deadline(limit);
    while (true) {
        if (const WindowHandle menu = ShownPopupMenu())
            return menu;
        if (deadline.expired())
            return nullptr;
        std::this_thread::sleep_for(std::min(kMenuWaitRest, deadline.remaining()));
    }
}

// The same until the client has closed its pop-up menu and left the menu's loop (the
// icon's thread tracks no menu); false at the limit.
bool WaitForPopupMenuGone(WindowHandle icon, WaitLimit limit) {
    const Deadline deadline(limit);
    while (ShownPopupMenu() != nullptr || IsTrackingMenu(icon)) {
        if (deadline.expired())
            return false;
        std::this_thread::sleep_for(std::min(kMenuWaitRest, deadline.remaining()));
    }
    return true;
}

// Puts the pointer back where it was when this object was made, however the caller ends.
// While the client still holds the pointer (its menu's loop ending, under Wine) a move is
// refused: the pointer is moved again, resting between tries, until it is back or the
// operation's deadline has passed.
class PointerRestorer {
  public:
    explicit PointerRestorer(const Deadline& deadline)
        : saved_(ReadPointerPosition()), deadline_(deadline) {}
    ~PointerRestorer() {
        if (!saved_)
            return;
        MovePointerTo(*saved_);
        while (ReadPointerPosition() != saved_ && !deadline_.expired()) {
            std::this_thread::sleep_for(std::min(kMenuWaitRest, deadline_.remaining()));
            MovePointerTo(*saved_);
        }
    }
    PointerRestorer(const PointerRestorer&) = delete;
    PointerRestorer& operator=(const PointerRestorer&) = delete;

  private:
    std::optional<ScreenPoint> saved_;
    const Deadline& deadline_;
};

}  // namespace

WindowHandle LocateToolbarStrip() {
    const WindowHandle main = FindTopLevelWindow(kMainWindowClass);
    const WindowHandle toolbar = main ? FindChildWindow(main, nullptr, kToolbarClass) : nullptr;
    return toolbar ? FindChildWindow(toolbar, nullptr, kToolbarStripClass) : nullptr;
}

WindowHandle ToolbarIcon(int n) {
    const WindowHandle strip = LocateToolbarStrip();
    return strip ? NthChild(strip, kIconClass, n) : nullptr;
}

ScreenPoint PointerParkingPoint() {
    return {static_cast<int>(RoundHalfEven(PixelsToTwipsX(ScreenWidthPixels()))),
            static_cast<int>(RoundHalfEven(PixelsToTwipsY(ScreenHeightPixels())))};
}

Completion ChooseToolbarMenuEntry(int icon, const std::vector<VirtualKey>& keys, WaitLimit limit) {
    const Deadline deadline(limit);
    const WindowHandle icon_window = ToolbarIcon(icon);
    const PointerRestorer restorer(deadline);
    MovePointerTo(PointerParkingPoint());
    if (!PostedClick(icon_window))
        return Completion::kTimedOut;  // no icon to click: no menu can ever show
    const WindowHandle menu = WaitForShownPopupMenu(RemainingLimit(deadline));
    if (menu == nullptr)
        return Completion::kTimedOut;
    for (const VirtualKey key : keys)
        PostedKeyPress(menu, key);
    PostedKeyPress(menu, VirtualKey::kReturn);
    // The menu holds the pointer while it is shown (under Wine the pointer cannot be
    // moved then): the pointer goes back once the client has closed it.
    WaitForPopupMenuGone(icon_window, RemainingLimit(deadline));
    return Completion::kCompleted;
}

Completion PickThirdIconDown2(WaitLimit limit) {
    return ChooseToolbarMenuEntry(3, {VirtualKey::kDown, VirtualKey::kDown}, limit);
}

Completion PickThirdIconDown4(WaitLimit limit) {
    return ChooseToolbarMenuEntry(3, std::vector<VirtualKey>(4, VirtualKey::kDown), limit);
}

Completion PickThirdIconDown5(WaitLimit limit) {
    return ChooseToolbarMenuEntry(3, std::vector<VirtualKey>(5, VirtualKey::kDown), limit);
}

Completion PickThirdIconUpRight(WaitLimit limit) {
    return ChooseToolbarMenuEntry(3, {VirtualKey::kUp, VirtualKey::kRight}, limit);
}

}  // namespace lumivex
