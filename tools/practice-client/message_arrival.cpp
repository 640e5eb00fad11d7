/*
 * Tracks, for the thread that made an ArrivalWatch, how each message it handles arrived: "posted"
 * through DispatchPosted, "sent" from another thread through the WH_CALLWNDPROC hook, or taken
 * over from the message the thread is already handling when it sends to itself. A per-thread stack
 * of Handling entries is pushed before each message and popped when its answer returns or its
 * dispatch ends; CurrentArrival reads the innermost entry. The down and up halves of a press are
 * joined, so a press sent down and posted up reads "sent, then posted". Keys inside a pop-up
 * menu's loop go to the on_menu_key handler.
 */
#include "message_arrival.h"

#include <string_view>
#include <vector>

namespace lumivex::practice {
namespace {

constexpr char kPopupMenuClass[] = "#32768";

// One message being handled: its window, its number and its arrival (none: not a press).
struct Handling {
    HWND window;
    UINT message;
    std::optional<std::string> arrival;
};

// The first half of the last two-message press (button or key down), to name the
// press's arrival when its second half comes.
struct PressStart {
    HWND window = nullptr;
    std::string arrival;
};

struct ThreadState {
    std::vector<Handling> handling;  // innermost last
    PressStart press_start;
    ArrivalWatch::MenuKeyHandler on_menu_key;
};

// One state per thread, made by that thread's first ArrivalWatch; while it is null, every function
// here leaves messages untracked.
thread_local ThreadState* state = nullptr;

// The messages a person's press, key, close or command arrives as.
bool IsPress(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_CLOSE:
        case WM_COMMAND:
        case BM_SETCHECK:
            return true;
        default:
            return false;
    }
}

// The arrival of a press message, joined with its first half's when that came otherwise.
std::string PressArrival(HWND window, UINT message, const char* arrival) {
    PressStart& start = state->press_start;
    if (message == WM_LBUTTONDOWN || message == WM_KEYDOWN) {
        start = {window, arrival};
        return arrival;
    }
    if (message != WM_LBUTTONUP && message != WM_KEYUP)
        return arrival;
    // Example: a down posted to window A and then an up sent to A gives "posted, then sent". An up
    // on another window, or one that arrived the same way as its down, keeps its own arrival.
    // Every up clears the stored start.
    const bool paired = start.window == window;
    const std::string first = start.arrival;
    start = {};
    if (!paired || first == arrival)
        return arrival;
    return first + ", then " + arrival;
}

void Enter(HWND window, UINT message, std::optional<std::string> arrival) {
    state->handling.push_back({window, message, std::move(arrival)});
}

void Leave(HWND window, UINT message) {
    auto& handling = state->handling;
    // Searches from the innermost entry for the match and drops it along with everything above it,
    // so entries whose answer never came back are cleared too; with no match the stack is left
    // unchanged.
    for (std::size_t i = handling.size(); i > 0; --i) {
        if (handling[i - 1].window == window && handling[i - 1].message == message) {
            handling.resize(i - 1);
            return;
        }
    }
}

bool IsPopupMenu(HWND window) {
    // A longer class name is cut to 15 characters, and the cut name still cannot equal the
    // six-character menu class name.
    char class_name[16] = {};
    ::GetClassNameA(window, class_name, sizeof class_name);
    return std::string_view(class_name) == kPopupMenuClass;
}

// Before a sent message reaches its window. wParam: whether this thread sent it.
LRESULT CALLBACK BeforeSentMessage(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HC_ACTION && state != nullptr) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lparam);
        const bool from_this_thread = wparam != 0;
        std::optional<std::string> arrival;
        if (from_this_thread) {
            // A send the thread makes to itself is part of the message it is handling, so it takes
            // over that message's arrival; non-press messages from other threads get none.
            arrival = CurrentArrival();  // the client's own: part of what it is handling
        } else if (IsPress(sent->message)) {
            arrival = PressArrival(sent->hwnd, sent->message, "sent");
        }
        Enter(sent->hwnd, sent->message, std::move(arrival));
        // A key sent from another thread straight to a menu window does not pass through the menu
        // loop's filter hook, so it is reported here as "sent".
        if (!from_this_thread && sent->message == WM_KEYDOWN && state->on_menu_key &&
            IsPopupMenu(sent->hwnd)) {
            state->on_menu_key(sent->wParam, "sent");
        }
    }
    return ::CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK AfterSentMessage(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HC_ACTION && state != nullptr) {
        const auto* answered = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
        Leave(answered->hwnd, answered->message);
    }
    return ::CallNextHookEx(nullptr, code, wparam, lparam);
}

// A shown pop-up menu runs its own loop; it offers each message it takes to this hook.
LRESULT CALLBACK MenuLoopMessage(int code, WPARAM wparam, LPARAM lparam) {
    // MSGF_MENU limits this to the menu loop; the key-downs it sees there are reported to the
    // handler as "posted".
    if (code == MSGF_MENU && state != nullptr && state->on_menu_key) {
        const auto* message = reinterpret_cast<const MSG*>(lparam);
        if (message->message == WM_KEYDOWN)
            state->on_menu_key(message->wParam, "posted");
    }
    return ::CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

ArrivalWatch::ArrivalWatch(MenuKeyHandler on_menu_key) {
    // A second watch on the same thread keeps null hook handles, so its destructor neither unhooks
    // nor frees the first watch's state.
    if (state != nullptr)
        return;  // one watch a thread
    state = new ThreadState{{}, {}, std::move(on_menu_key)};
    const DWORD thread = ::GetCurrentThreadId();
    call_hook_ = ::SetWindowsHookExA(WH_CALLWNDPROC, &BeforeSentMessage, nullptr, thread);
    return_hook_ = ::SetWindowsHookExA(WH_CALLWNDPROCRET, &AfterSentMessage, nullptr, thread);
    menu_hook_ = ::SetWindowsHookExA(WH_MSGFILTER, &MenuLoopMessage, nullptr, thread);
}

ArrivalWatch::~ArrivalWatch() {
    for (HHOOK hook : {call_hook_, return_hook_, menu_hook_}) {
        if (hook != nullptr)
            ::UnhookWindowsHookEx(hook);
    }
    // Only the watch that installed hooks frees the shared state.
    if (call_hook_ != nullptr || return_hook_ != nullptr || menu_hook_ != nullptr) {
        delete state;
        state = nullptr;
    }
}

void DispatchPosted(const MSG& message) {
    if (state == nullptr) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
        return;
    }
    std::optional<std::string> arrival;
    if (IsPress(message.message))
        arrival = PressArrival(message.hwnd, message.message, "posted");
    Enter(message.hwnd, message.message, std::move(arrival));
    // The depth counts the entry just pushed, so depth - 1 is the stack as it was before this
    // message.
    const std::size_t depth = state->handling.size();
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
    // The state may be freed during dispatch, hence the second null check. Resizing drops this
    // message's entry and anything left above it; if the entry was already popped, the stack is
    // left as it is.
    if (state != nullptr && state->handling.size() >= depth)
        state->handling.resize(depth - 1);
}

std::optional<std::string> CurrentArrival() {
    if (state == nullptr || state->handling.empty())
        return std::nullopt;
    return state->handling.back().arrival;
}

// Pushes an entry with no arrival, so sends the thread makes while this object lives read none;
// the destructor removes the entry by its null window and zero message.
WithoutArrival::WithoutArrival() {
    if (state != nullptr)
        Enter(nullptr, 0, std::nullopt);
}

WithoutArrival::~WithoutArrival() {
    if (state != nullptr)
        Leave(nullptr, 0);
}

std::string MenuKeyName(WPARAM key) {
    switch (key) {
        case VK_DOWN:
            return "Down";
        case VK_UP:
            return "Up";
        case VK_LEFT:
            return "Left";
        case VK_RIGHT:
            return "Right";
        case VK_RETURN:
            return "Enter";
        case VK_ESCAPE:
            return "Escape";
        default:
            // Other keys are named by their virtual-key number; for example, VK_TAB becomes "9".
            return std::to_string(key);
    }
}

}  // namespace lumivex::practice
