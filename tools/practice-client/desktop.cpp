/*
 * Owns the document window objects in documents_ and makes their MDI windows in a cascade. It
 * finds them again by walking the MDI client's children of the document class and reading each
 * object pointer from GWLP_USERDATA. Windows are closed with WM_MDIDESTROY, and their objects are
 * deleted only when WM_NCDESTROY reaches Forget. Commands move their windows to the end of the
 * child order. RunAction lets the faults decide whether an action opens now, later through
 * DelayedCalls, or never. Reset puts back all the state shared with the faults, the timers and the
 * service and mail windows.
 */
#include "desktop.h"

#include <algorithm>

#include "chat_room.h"
#include "client_message_box.h"
#include "layout.h"
#include "member_window.h"

namespace lumivex::practice {
namespace {

// Each new window opens 24 pixels further down and right; the offset wraps after 12 windows.
constexpr int kCascadeStep = 24;
constexpr int kChildHeight = 26;
// Rows are 30 pixels apart and 26 pixels high, which leaves a 4-pixel gap between them.
constexpr int kChildPitch = 30;

// HWND_BOTTOM makes the window last in the GW_HWNDNEXT order that DocumentsInChildOrder walks;
// SWP_NOACTIVATE leaves the active window as it is.
void ToEndOfChildOrder(HWND window) {
    ::SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The document windows in the window system's child order.
std::vector<DocumentWindow*> DocumentsInChildOrder(HWND mdi_client) {
    std::vector<DocumentWindow*> documents;
    for (HWND child = ::GetWindow(mdi_client, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        // A class name longer than the buffer is cut short and then fails the comparison.
        char class_name[32] = {};
        ::GetClassNameA(child, class_name, sizeof class_name);
        if (std::string_view(class_name) != "AOL Child")
            continue;
        // The pointer is zero once the window's WM_NCDESTROY has run, so a window that is being
        // torn down is skipped.
        auto* document =
            reinterpret_cast<DocumentWindow*>(::GetWindowLongPtrA(child, GWLP_USERDATA));
        if (document != nullptr)
            documents.push_back(document);
    }
    return documents;
}

}  // namespace

Desktop::Desktop(HINSTANCE instance, Transcript& transcript, Faults& faults, DelayedCalls& delayed)
    : instance_(instance), transcript_(transcript), faults_(faults), delayed_(delayed) {}

Desktop::~Desktop() {
    // The document windows go first, while their objects still have a desktop to leave.
    if (frame() != nullptr)
        ::DestroyWindow(frame());
}

bool Desktop::Create(const char** failed_step) {
    // A zero base from people_memory_ counts as a failure, and nothing else is made.
    if (people_memory_.base() == 0) {
        *failed_step = "people memory";
        return false;
    }
    if (!DocumentWindow::EnsureClass(instance_)) {
        *failed_step = "document window class";
        return false;
    }
    return main_.Create(instance_, failed_step);
}

template <typename Window, typename... Arguments>
Window* Desktop::OpenDocument(const std::string& caption, SIZE size, Arguments&&... arguments) {
    // The object is stored before its window exists, so that Forget can find and delete it when
    // creation fails or when the window is destroyed later.
    auto owned = std::make_unique<Window>(*this, std::forward<Arguments>(arguments)...);
    Window* window = owned.get();
    documents_.push_back(std::move(owned));
    // For example, the first window opens at offset 0 and the sixth at 120; the thirteenth is back
    // at 0. Create scales the 96-dpi rectangle.
    const int offset = (opened_++ % 12) * kCascadeStep;
    if (!window->Create(mdi_client(), caption,
                        {offset, offset, offset + size.cx, offset + size.cy})) {
        Forget(window);
        return nullptr;
    }
    return window;
}

// Works like OpenDocument for an object already made. When `last` is false, the window keeps the
// place that MDI creation gives it.
bool Desktop::Adopt(std::unique_ptr<DocumentWindow> owned, const std::string& caption, SIZE size,
                    bool last) {
    DocumentWindow* window = owned.get();
    documents_.push_back(std::move(owned));
    const int offset = (opened_++ % 12) * kCascadeStep;
    if (!window->Create(mdi_client(), caption,
                        {offset, offset, offset + size.cx, offset + size.cy})) {
        Forget(window);
        return false;
    }
    if (last)
        ToEndOfChildOrder(window->window());
    return true;
}

// The object is deleted through Forget during this send, so the caller must not use `window`
// afterwards.
void Desktop::DestroyDocument(DocumentWindow* window) {
    if (window != nullptr && window->window() != nullptr) {
        ::SendMessageA(mdi_client(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window->window()), 0);
    }
}

// The walk is in child order, so the first match is the topmost window with that caption.
HWND Desktop::FindDocument(const std::string& caption) const {
    for (DocumentWindow* document : DocumentsInChildOrder(mdi_client())) {
        if (document->Caption() == caption)
            return document->window();
    }
    return nullptr;
}

// An earlier welcome window is destroyed first, and Forget clears welcome_ while that happens.
// Signing on again therefore leaves exactly one welcome window.
HWND Desktop::SignOn(const std::string& name) {
    if (welcome_ != nullptr)
        ::SendMessageA(mdi_client(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(welcome_->window()),
                       0);
    screen_name_ = name;
    welcome_ = nullptr;
    auto* welcome = OpenDocument<DocumentWindow>("Welcome, " + name + "!", {350, 170});
    if (welcome == nullptr)
        return nullptr;
    welcome->AddChild({"_AOL_Static", "Welcome to the practice client."}, {8, 8, 330, 34});
    welcome->AddChild({"_AOL_Icon", "Chat"}, {8, 42, 100, 68});
    welcome->AddChild({"_AOL_Icon", "Mail"}, {108, 42, 200, 68});
    ToEndOfChildOrder(welcome->window());
    welcome_ = welcome;
    return welcome->window();
}

// Ignore marks and faults stay in place; only Reset clears them.
void Desktop::SignOff() {
    CloseAllDocuments();
    screen_name_.clear();
}

HWND Desktop::OpenRoom(const std::string& caption, const std::vector<std::string>& members) {
    auto* room = OpenDocument<ChatRoom>(caption, {600, 400});
    if (room == nullptr)
        return nullptr;
    // The handle is kept because destroying the window deletes `room`.
    HWND window = room->window();
    if (!room->Build() || !room->SetPeople(members)) {
        ::SendMessageA(mdi_client(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
        return nullptr;
    }
    ToEndOfChildOrder(window);
    return window;
}

ChatRoom* Desktop::FindRoom(const std::string& caption) const {
    for (DocumentWindow* document : DocumentsInChildOrder(mdi_client())) {
        // The cast skips every document that is not a chat room. An empty caption matches any
        // room, so the first room in child order is returned.
        auto* room = dynamic_cast<ChatRoom*>(document);
        if (room != nullptr && (caption.empty() || room->Caption() == caption))
            return room;
    }
    return nullptr;
}

bool Desktop::SetPeople(const std::string& room_caption, const std::vector<std::string>& members) {
    ChatRoom* room = FindRoom(room_caption);
    return room != nullptr && room->SetPeople(members);
}

bool Desktop::Say(const std::string& room_caption, const std::string& sender,
                  const std::string& markup) {
    ChatRoom* room = FindRoom(room_caption);
    if (room != nullptr)
        room->ShowLine(sender, markup);
    return room != nullptr;
}

HWND Desktop::OpenWindow(const std::string& caption, const std::vector<ChildWindowPlan>& children) {
    // For example, 3 children give 3 * 30 + 60 = 150 pixels; 1 child gives 90, which is raised to
    // the minimum of 120.
    const auto height = static_cast<LONG>(children.size()) * kChildPitch + 60;
    auto* document = OpenDocument<DocumentWindow>(caption, {360, std::max<LONG>(height, 120)});
    if (document == nullptr)
        return nullptr;
    HWND window = document->window();
    int top = 8;
    for (const ChildWindowPlan& child : children) {
        // If any child fails, the whole window is destroyed, so no half-built window is left
        // behind.
        if (document->AddChild(child, {8, top, 340, top + kChildHeight}) == nullptr) {
            ::SendMessageA(mdi_client(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
            return nullptr;
        }
        top += kChildPitch;
    }
    ToEndOfChildOrder(window);
    return window;
}

// The pointer list is taken before anything is destroyed, and the method returns right after the
// one destroy, so the deleted object is never read again.
bool Desktop::CloseWindow(const std::string& caption) {
    for (DocumentWindow* document : DocumentsInChildOrder(mdi_client())) {
        if (document->Caption() != caption)
            continue;
        ::SendMessageA(mdi_client(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(document->window()),
                       0);
        return true;
    }
    return false;
}

void Desktop::CloseAllDocuments() {
    // Each object is read before its own destroy, and that destroy deletes only that object.
    for (DocumentWindow* document : DocumentsInChildOrder(mdi_client())) {
        ::SendMessageA(mdi_client(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(document->window()),
                       0);
    }
}

void Desktop::OpenSample(const std::string& name) {
    // The welcome window stands beside the room, so a person sees both.
    HWND welcome = SignOn(name);
    if (welcome != nullptr) {
        ::SetWindowPos(welcome, nullptr, Scaled(630), 0, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ::RedrawWindow(welcome, nullptr, nullptr,
                       RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    // The signed-on name is the first member of the sample room.
    OpenRoom("Lumivex Lounge", {name, "Bob", "Ann Marie", "Zo\xEB", "LongScreenName1234"});
}

void Desktop::Reset() {
    // Pending calls are cancelled before the windows close, so a delayed open cannot bring back a
    // window after the reset. opened_ is set to 0 so the cascade starts again at the corner.
    delayed_.CancelAll();
    faults_.Clear();
    CloseAllDocuments();
    screen_name_.clear();
    ignored_.clear();
    people_memory_.Clear();
    services_.Reset();
    CloseClientMessageBoxes(frame());
    mail_.Reset();
    opened_ = 0;
    transcript_.Write("reset");
}

// never_open is checked before open_delay_ms, so an action in both opens nothing.
void Desktop::RunAction(const std::string& action, std::function<void()> open) {
    if (faults_.never_open.count(action) != 0) {
        transcript_.Write("held_back", {{"action", action}});
        return;
    }
    const auto delay = faults_.open_delay_ms.find(action);
    if (delay != faults_.open_delay_ms.end()) {
        delayed_.After(delay->second, std::move(open));
        return;
    }
    open();
}

void Desktop::Later(unsigned milliseconds, std::function<void()> call) {
    delayed_.After(milliseconds, std::move(call));
}

void Desktop::OpenMemberWindow(const std::string& member) {
    // `member` is captured by value because the lambda may run later on a timer. The window is
    // opened with OpenDocument and not moved to the end, so it stays first in child order.
    RunAction("member-window", [this, member] {
        auto* window = OpenDocument<MemberWindow>(member, {290, 140}, member);
        if (window == nullptr)
            return;
        // The indeterminate fault takes precedence over the member's ignore mark.
        const int state = faults_.indeterminate_members.count(member) != 0 ? BST_INDETERMINATE
                          : ignored_.count(member) != 0                    ? BST_CHECKED
                                                                           : BST_UNCHECKED;
        if (!window->Build(state)) {
            ::SendMessageA(mdi_client(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window->window()),
                           0);
            return;
        }
        transcript_.Write("member_window", {{"member", member}});
    });
}

void Desktop::HandleSlowly(const std::string& kind) {
    // For example, with every = 3 the third and sixth presses of that kind block the thread for
    // `ms`, and the other presses do not.
    const unsigned busy_ms = faults_.TakeSlowPress(kind);
    if (busy_ms != 0)
        ::Sleep(busy_ms);  // busy in this press: the whole user-interface thread waits
}

void Desktop::SetIgnored(const std::string& member, bool ignored) {
    faults_.indeterminate_members.erase(member);  // the click has decided
    if (ignored) {
        ignored_.insert(member);
    } else {
        ignored_.erase(member);
    }
    transcript_.Write("ignore", {{"member", member}, {"ignored", ignored}});
}

// Runs from a document window's WM_NCDESTROY. Erasing the unique_ptr deletes the object, and
// clearing welcome_ keeps SignOn from destroying a window that is already gone.
void Desktop::Forget(DocumentWindow* window) {
    if (window == welcome_)
        welcome_ = nullptr;
    std::erase_if(documents_, [window](const auto& owned) { return owned.get() == window; });
}

}  // namespace lumivex::practice
