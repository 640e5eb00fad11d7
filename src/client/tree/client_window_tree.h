#pragma once
#include <optional>
#include <string>
#include <vector>

namespace lumivex {

// One window of the client as `lumivex-cli client tree` shows it.
struct ClientWindowNode {
    int depth = 0;                    // 0: a top-level window; its children 1, and so on
    std::string class_name;
    std::string caption;              // the window system's text of the window
    std::optional<std::string> text;  // its control text (WM_GETTEXT); nullopt: the client
                                      // did not answer, and the rest were not asked
    std::vector<std::string> recognised;  // what Lumivex takes it for, e.g. "chat room"
};

// The client's windows in child order, depth first: its main window with everything
// under it, then the client's other shown top-level windows (dialogs, message boxes) and
// the messenger's buddy list. Each window Lumivex recognises is marked with what its
// locators take it for: the main window, the document area, the welcome window (with
// the signed-on name), the chat room, its conversation, input box and people list, the
// instant-message windows, the mail windows, the mailbox, the error window and so on.
// Empty when no client runs. Reading control texts stops at the first one the client
// does not answer (each read is bounded), so a hung client costs one send bound.
std::vector<ClientWindowNode> ReadClientWindowTree();

}  // namespace lumivex
