#include "client/shared/opened_windows.h"

#include <algorithm>
#include <utility>

#include "chatlink/client_tree.h"
#include "client/shared/pumping_wait.h"
#include "platform/window_lookup.h"

namespace lumivex {

OpenedWindowWatch::OpenedWindowWatch(const char* top_level_class, WindowTest is_kind)
    : top_level_class_(top_level_class), is_kind_(std::move(is_kind)) {
    before_ = OpenNow();
}

OpenedWindowWatch OpenedWindowWatch::OfDocuments(WindowTest is_kind) {
    return OpenedWindowWatch(nullptr, std::move(is_kind));
}

OpenedWindowWatch OpenedWindowWatch::OfTopLevel(const char* class_name, WindowTest is_kind) {
    return OpenedWindowWatch(class_name, std::move(is_kind));
}

std::vector<WindowHandle> OpenedWindowWatch::OpenNow() const {
    std::vector<WindowHandle> open;
    if (top_level_class_ == nullptr) {
        for (WindowHandle document = FirstDocumentWindow(); document != nullptr;
             document = NextDocumentWindow(document)) {
            if (is_kind_(document))
                open.push_back(document);
        }
        return open;
    }
    for (WindowHandle window = FindChildWindow(nullptr, nullptr, top_level_class_);
         window != nullptr; window = FindChildWindow(nullptr, window, top_level_class_)) {
        if (is_kind_(window))
            open.push_back(window);
    }
    return open;
}

WindowHandle OpenedWindowWatch::NewWindow() const {
    for (const WindowHandle window : OpenNow()) {
        if (!WasOpenBefore(window))
            return window;
    }
    return nullptr;
}

bool OpenedWindowWatch::WasOpenBefore(WindowHandle window) const {
    return std::find(before_.begin(), before_.end(), window) != before_.end();
}

Waited<WindowHandle> WaitForOpenedWindow(const OpenedWindowWatch& watch, WaitLimit limit) {
    return PumpingWait([&watch] { return watch.NewWindow(); }, limit);
}

}  // namespace lumivex
