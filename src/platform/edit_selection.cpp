#include "platform/edit_selection.h"

#include <windows.h>

#include <string>

namespace lumivex {

SendResult SendSetSelection(WindowHandle window, long start, long end) {
    return SendToWindow(window, static_cast<Message>(EM_SETSEL), static_cast<uintptr_t>(start),
                        static_cast<intptr_t>(end));
}

SendResult SendReplaceSelection(WindowHandle window, std::string_view text) {
    const std::string terminated(text);
    // FALSE: the change is not offered to the control's undo.
    return SendPointerToWindow(window, static_cast<Message>(EM_REPLACESEL), FALSE,
                               terminated.c_str());
}

}  // namespace lumivex
