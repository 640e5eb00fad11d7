#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "child_controls.h"
#include "delayed_calls.h"
#include "faults.h"
#include "mail_desk.h"
#include "main_window.h"
#include "people_memory.h"
#include "service_windows.h"
#include "transcript.h"

namespace lumivex::practice {

class ChatRoom;
class DocumentWindow;

// The client's state as a person sees it: the main window, who is signed on, the open
// document windows and the members' ignore marks. Document windows that a command opens
// go to the end of the window system's child order, so that a scenario lists them in
// the order it opens them; windows the client opens itself (the member window) come
// first, as a newly activated window does.
class Desktop {
  public:
    Desktop(HINSTANCE instance, Transcript& transcript, Faults& faults, DelayedCalls& delayed);
    ~Desktop();

    // Makes the main window and what it needs; false when a step fails, and then
    // *failed_step names it.
    bool Create(const char** failed_step);
    HWND frame() const { return main_.frame(); }
    HWND mdi_client() const { return main_.mdi_client(); }

    const std::string& screen_name() const { return screen_name_; }
    // Signs on (again) under `name`: the welcome window "Welcome, " + name + "!".
    HWND SignOn(const std::string& name);
    // Signs off: every document window closes.
    void SignOff();

    HWND OpenRoom(const std::string& caption, const std::vector<std::string>& members);
    // The people of the first room of this caption (empty: the first room).
    bool SetPeople(const std::string& room_caption, const std::vector<std::string>& members);
    // Shows a line of another member in the first room of this caption ("": first room).
    bool Say(const std::string& room_caption, const std::string& sender, const std::string& markup);
    HWND OpenWindow(const std::string& caption, const std::vector<ChildWindowPlan>& children);
    // Closes the first document window with exactly this caption.
    bool CloseWindow(const std::string& caption);
    // Signed on under `name`, a welcome window and a chat room with a few members.
    void OpenSample(const std::string& name);
    // Back to the start of a test: signed off, no windows, no faults, no ignore marks.
    void Reset();

    // The client's "America Online" message box with this text, shown at once
    // (client_message_box.h); nullptr when it cannot be made.
    HWND ShowClientMessageBox(const std::string& text);

    // The client's service windows (instant messages, profiles, preferences, parental
    // controls, file transfer) and the messenger's buddy list.
    ServiceWindows& services() { return services_; }
    // The client's mail windows and how it answers sends and deletes.
    MailDesk& mail() { return mail_; }
    // Opens a document window of this kind, made with the desktop and `arguments`: first
    // in child order, as the client's own new windows, or last, as a command's. nullptr
    // when the window cannot be made.
    template <typename Window, typename... Arguments>
    Window* OpenDocumentFirst(const std::string& caption, SIZE size, Arguments&&... arguments) {
        auto owned = std::make_unique<Window>(*this, std::forward<Arguments>(arguments)...);
        Window* window = owned.get();
        return Adopt(std::move(owned), caption, size, false) ? window : nullptr;
    }
    template <typename Window, typename... Arguments>
    Window* OpenDocumentLast(const std::string& caption, SIZE size, Arguments&&... arguments) {
        auto owned = std::make_unique<Window>(*this, std::forward<Arguments>(arguments)...);
        Window* window = owned.get();
        return Adopt(std::move(owned), caption, size, true) ? window : nullptr;
    }
    // Destroys a document window (nullptr: nothing).
    void DestroyDocument(DocumentWindow* window);
    // The first document window with exactly this caption, or nullptr.
    HWND FindDocument(const std::string& caption) const;
    // Opens now, later or never, as the faults say for this action.
    void RunAction(const std::string& action, std::function<void()> open);
    // Calls `call` this much later on the user-interface thread (a reset cancels it).
    void Later(unsigned milliseconds, std::function<void()> call);

    // Used by the document windows.
    void OpenMemberWindow(const std::string& member);
    void SetIgnored(const std::string& member, bool ignored);
    // A press of the kind ("enter", "send-icon", "check-box") arrived: when the faults make
    // it slow, the client stays busy in it this long (answering nothing) before acting.
    void HandleSlowly(const std::string& kind);
    void Forget(DocumentWindow* window);
    Transcript& transcript() { return transcript_; }
    Faults& faults() { return faults_; }
    PeopleMemory& people_memory() { return people_memory_; }

  private:
    // Keeps the window object and makes its window; nullptr when that fails.
    template <typename Window, typename... Arguments>
    Window* OpenDocument(const std::string& caption, SIZE size, Arguments&&... arguments);
    bool Adopt(std::unique_ptr<DocumentWindow> owned, const std::string& caption, SIZE size,
               bool last);
    ChatRoom* FindRoom(const std::string& caption) const;
    void CloseAllDocuments();

    HINSTANCE instance_;
    Transcript& transcript_;
    Faults& faults_;
    DelayedCalls& delayed_;
    PeopleMemory people_memory_;
    MainWindow main_{*this};
    std::string screen_name_;
    DocumentWindow* welcome_ = nullptr;
    std::set<std::string> ignored_;
    std::vector<std::unique_ptr<DocumentWindow>> documents_;
    int opened_ = 0;  // for the cascade of new windows
    ServiceWindows services_{*this};
    MailDesk mail_{*this};
};

}  // namespace lumivex::practice
