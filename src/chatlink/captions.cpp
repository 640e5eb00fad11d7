#include "chatlink/captions.h"

#include <string_view>

#include "chatlink/client_tree.h"
#include "platform/window_lookup.h"

namespace lumivex {
namespace {
constexpr std::string_view kWelcome = "Welcome, ";

bool IsWelcomeCaption(std::string_view caption) { return caption.starts_with(kWelcome); }
}  // namespace

// The caption the window system keeps, read without a message to the window: asking the
// window (as Wine's GetWindowTextLength does) would wait without a bound on a client that
// has stopped answering.
std::string ReadWindowCaption(WindowHandle window) { return StoredWindowText(window); }

std::string NameFromWelcomeCaption(const std::string& caption) {
    if (!IsWelcomeCaption(caption)) {
        return {};
    }
    const std::size_t bang = caption.find('!');
    if (bang == std::string::npos) {
        return caption.substr(kWelcome.size());
    }
    return caption.substr(kWelcome.size(), bang - kWelcome.size());
}

std::string ReadSignedOnName() {
    for (WindowHandle document = FirstDocumentWindow(); document != nullptr;
         document = NextDocumentWindow(document)) {
        const std::string caption = ReadWindowCaption(document);
        if (IsWelcomeCaption(caption)) {
            return NameFromWelcomeCaption(caption);
        }
    }
    return {};
}

}  // namespace lumivex
