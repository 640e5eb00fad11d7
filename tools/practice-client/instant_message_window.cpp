/*
 * Builds an instant-message window and makes its conversation report its text with a bare CR at
 * each line end. Build subclasses the read-only conversation, so WM_GETTEXT and WM_GETTEXTLENGTH
 * go through ConversationText. That function reads the text through the rich-text procedure and
 * drops the LF of each CR LF pair. AddMessage appends lines to the conversation. Send is reached
 * from the send icon or from Enter in the answer box: it records the reply, echoes it under the
 * signed-on name and clears the answer.
 */
#include "instant_message_window.h"

#include <richedit.h>

#include "desktop.h"

namespace lumivex::practice {
namespace {

// The conversation answers for its text with a CR at the end of every line, as the
// client's own conversation does; the rich-text control underneath writes CR LF.
WNDPROC conversation_base = nullptr;

// Reads through the saved base procedure, not SendMessage, so this subclass is not entered again;
// e.g. "Bob:\t hi\r\n" comes back as "Bob:\t hi\r".
std::string ConversationText(HWND conversation) {
    const auto length = ::CallWindowProcA(conversation_base, conversation, WM_GETTEXTLENGTH, 0, 0);
    // One byte more than the length for the terminating NUL; a negative length counts as zero.
    std::string shown(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    const auto copied = ::CallWindowProcA(conversation_base, conversation, WM_GETTEXT, shown.size(),
                                          reinterpret_cast<LPARAM>(shown.data()));
    // Trimmed to the count actually copied, which drops the NUL and any unused bytes.
    shown.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    std::string text;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Only an LF right after a CR is dropped; a lone LF stays.
        if (shown[i] == '\n' && i > 0 && shown[i - 1] == '\r')
            continue;
        text.push_back(shown[i]);
    }
    return text;
}

LRESULT CALLBACK ConversationProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_GETTEXTLENGTH)
        return static_cast<LRESULT>(ConversationText(window).size());
    if (message == WM_GETTEXT) {
        // wparam is the buffer size including the NUL; with no room or no buffer nothing is
        // written.
        if (wparam == 0 || lparam == 0)
            return 0;
        const std::string text = ConversationText(window);
        // One byte is kept for the NUL: a 5-byte buffer takes "Bob:" of "Bob:\t hi\r".
        const std::size_t copied = std::min<std::size_t>(text.size(), wparam - 1);
        auto* buffer = reinterpret_cast<char*>(lparam);
        text.copy(buffer, copied);
        buffer[copied] = '\0';
        return static_cast<LRESULT>(copied);
    }
    return ::CallWindowProcA(conversation_base, window, message, wparam, lparam);
}

}  // namespace

bool InstantMessageWindow::Build() {
    conversation_ = AddChild({"RICHCNTL", ""}, {8, 8, 392, 150});
    HWND answer = AddChild({"RICHCNTL", ""}, {8, 158, 392, 218});
    if (conversation_ == nullptr || answer == nullptr)
        return false;
    // The icons start at x 8 and are 50 wide with a 2-pixel gap, so the second one starts at 60.
    int left = 8;
    for (const char* icon : kFormattingIcons) {
        if (AddChild({"_AOL_Icon", icon}, {left, 226, left + 50, 248}) == nullptr)
            return false;
        left += 52;
    }
    send_icon_ = AddChild({"_AOL_Icon", "Send"}, {8, 256, 88, 282});
    if (send_icon_ == nullptr || !AddChild({"_AOL_Icon", "Info"}, {96, 256, 176, 282}) ||
        !AddChild({"_AOL_Icon", "Close"}, {184, 256, 264, 282})) {
        return false;
    }
    ::SendMessageA(conversation_, EM_SETREADONLY, TRUE, 0);
    // ConversationProc forwards every message it doesn't rewrite to the procedure replaced here.
    const auto previous = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
        conversation_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ConversationProc)));
    conversation_base = previous;  // the same rich-text class for every window
    answer_.Attach(answer);
    return true;
}

void InstantMessageWindow::AddMessage(const std::string& sender, const std::string& message) {
    // Ends in a single CR, the same line end the conversation reports.
    const std::string line = sender + ":\t " + message + "\r";
    ::SendMessageA(conversation_, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    ::SendMessageA(conversation_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
}

void InstantMessageWindow::Send(const std::string& text) {
    desktop().HandleSlowly("send-icon");
    // Written before the answer is cleared, so the record holds the text as sent.
    desktop().transcript().Write("im_reply", {{"window", Caption()}, {"text", text}});
    AddMessage(desktop().screen_name(), text);
    answer_.Clear();
}

bool InstantMessageWindow::OnCommand(HWND control, WORD code) {
    if (control != send_icon_ || code != BN_CLICKED)
        return false;
    // Sends the answer box's current line, the same text Enter would send.
    Send(answer_.CurrentLine());
    return true;
}

void InstantMessageWindow::OnClose() {
    desktop().transcript().Write("closed", {{"caption", Caption()}});
}

}  // namespace lumivex::practice
