/*
 * Runs the hidden control window. Create registers its class if needed and creates the window with
 * `this` as creation data; Proc stores that pointer at WM_NCCREATE and routes each message to that
 * instance. WM_COPYDATA commands go to the runner, and WM_TIMER goes to the delayed calls, which
 * are bound to the window on creation and unbound at WM_NCDESTROY. The settle and hang messages
 * record the mark or block the thread.
 */
#include "control_channel.h"

#include <string_view>
#include <utility>

namespace lumivex::practice {
namespace {

constexpr char kControlClass[] = "LumivexPracticeControl";
constexpr UINT kHangMessage = WM_APP + 1;

}  // namespace

// Destruction passes through WM_NCDESTROY, which detaches this object from the window before it
// goes.
ControlChannel::~ControlChannel() {
    if (window_ != nullptr)
        ::DestroyWindow(window_);
}

bool ControlChannel::Create(HINSTANCE instance, const std::string& instance_name) {
    WNDCLASSEXA control{};
    control.cbSize = sizeof control;
    // A class already registered in this module is reused.
    if (!::GetClassInfoExA(instance, kControlClass, &control)) {
        control = {};
        control.cbSize = sizeof control;
        control.lpfnWndProc = &ControlChannel::Proc;
        control.hInstance = instance;
        control.lpszClassName = kControlClass;
        if (!::RegisterClassExA(&control) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            return false;
        }
    }
    // Top-level (not message-only) so that FindWindow finds it by its caption.
    window_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, kControlClass, instance_name.c_str(), WS_POPUP, 0, 0,
                                0, 0, nullptr, nullptr, instance, this);
    // Bound before the result is checked, so a failed creation binds a null window.
    delayed_.Bind(window_);
    return window_ != nullptr;
}

void ControlChannel::HangAfterThisMessage(unsigned milliseconds) {
    // True while a command sent from another thread or process is being handled. The hang then
    // waits in Proc until the reply is sent; otherwise it is posted to run after the current work.
    if (::InSendMessage()) {
        hang_after_answer_ms_ = milliseconds;  // the command's answer comes first
        return;
    }
    ::PostMessageA(window_, kHangMessage, milliseconds, 0);  // a scenario's command
}

LRESULT CALLBACK ControlChannel::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The first message carrying the create parameters; messages before it find no pointer and
    // take the default path.
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<ControlChannel*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<ControlChannel*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr)
        return ::DefWindowProcA(window, message, wparam, lparam);
    switch (message) {
        case WM_COPYDATA: {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
            // Copy data without the command tag is answered 0, like a refused command.
            if (data == nullptr || data->dwData != kCommandTag)
                return 0;
            // Exactly cbData bytes, so no terminator is needed and the zero bytes only separate
            // fields.
            const std::string_view text(static_cast<const char*>(data->lpData), data->cbData);
            const std::intptr_t result = self->runner_(SplitCommand(text, '\0'));
            // ReplyMessage releases the sender with the result before Sleep blocks the thread; the
            // later return value no longer reaches that sender.
            if (self->hang_after_answer_ms_ != 0) {
                // Answered, and hung from this moment: no other message gets in between.
                const unsigned hang = std::exchange(self->hang_after_answer_ms_, 0u);
                ::ReplyMessage(result);
                ::Sleep(static_cast<DWORD>(hang));
            }
            return result;
        }
        case WM_TIMER:
            self->delayed_.Run(wparam);
            return 0;
        case kSettleMessage:
            // wparam is the mark the test posted.
            self->settled_mark_ = wparam;
            return 0;
        case kHangMessage:
            ::Sleep(static_cast<DWORD>(wparam));  // the hung client: nothing is answered
            return 0;
        // After this the user data is null, so any later message takes the default path.
        case WM_NCDESTROY:
            ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
            self->window_ = nullptr;
            self->delayed_.Bind(nullptr);
            break;
        default:
            break;
    }
    return ::DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace lumivex::practice
