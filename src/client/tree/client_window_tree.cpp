#include "client/tree/client_window_tree.h"

#include <map>
#include <string_view>

#include "chatlink/captions.h"
#include "chatlink/chat_room.h"
#include "chatlink/client_tree.h"
#include "client/account/download_status.h"
#include "client/mail/mail_composer.h"
#include "client/mailbox/mailbox.h"
#include "client/room/member_window.h"
#include "client/mailbox/saved_mail.h"
#include "client/im/send_instant_message.h"
#include "client/shared/shared_steps.h"
#include "client/menus/toolbar_menu.h"
#include "client/im/buddy_list.h"
#include "client/mail/error_window.h"
#include "client/im/instant_messages.h"
#include "client/menus/keywords.h"
#include "client/mail/open_mail.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

// A tree far larger than any client window has is cut here.
constexpr std::size_t kMostWindows = 5000;

using Marks = std::map<WindowHandle, std::vector<std::string>>;

void Mark(Marks& marks, WindowHandle window, std::string what) {
    if (window != nullptr) marks[window].push_back(std::move(what));
}

// What the locators of the chat link and the automation library find now. Those that
// read captions through the window's messages are asked only of a client that answers:
// on a hung one they would wait for it.
Marks RecognisedWindows(bool answering) {
    Marks marks;
    const WindowHandle main = LocateMainWindow();
    Mark(marks, main, "main window");
    Mark(marks, main ? FindChildWindow(main, nullptr, kMdiAreaClass) : nullptr, "document area");
    for (WindowHandle document = FirstDocumentWindow(); document != nullptr;
         document = NextDocumentWindow(document)) {
        const std::string name = NameFromWelcomeCaption(StoredWindowText(document));
        if (!name.empty()) {
            Mark(marks, document, "welcome window, signed on as \"" + name + "\"");
            break;  // the first one is the one ReadSignedOnName reads
        }
    }
    const WindowHandle room = LocateChatRoom();
    Mark(marks, room, "chat room");
    if (room != nullptr) {
        Mark(marks, FindChildWindow(room, nullptr, kRichTextClass), "chat room conversation");
        Mark(marks, ChatInputBox(room), "chat room input box");
        Mark(marks, FindChildWindow(room, nullptr, kPeopleListClass), "chat room people list");
    }
    Mark(marks, LocateToolbarStrip(), "toolbar");
    if (!answering) return marks;
    Mark(marks, LocateInstantMessageWindow(), "instant-message window");
    Mark(marks, FindDocumentWindowByCaption(kSendInstantMessageCaption),
         "send-instant-message window");
    Mark(marks, LocateMailSendNow(), "mail composer");
    Mark(marks, LocateOpenMail(), "mail open for reading");
    Mark(marks, LocateMailbox(), "mailbox");
    Mark(marks, LocateSavedMail(), "saved mail");
    Mark(marks, LocateErrorWindow(), "error window");
    Mark(marks, LocateMemberWindow(), "member window");
    Mark(marks, LocateFileTransferWindow(), "file-transfer window");
    Mark(marks, LocateKeywordField(), "keyword box");
    Mark(marks, LocateBuddyListWindow(), "messenger buddy list");
    return marks;
}

class TreeReader {
  public:
    TreeReader(Marks marks, bool answering) : marks_(std::move(marks)), answering_(answering) {}

    // The window and everything under it, depth first in child order.
    void Add(WindowHandle window, int depth) {
        if (nodes_.size() >= kMostWindows) return;
        ClientWindowNode node;
        node.depth = depth;
        node.class_name = WindowClassName(window);
        node.caption = StoredWindowText(window);
        if (answering_) {
            node.text = TryReadWindowText(window);
            answering_ = node.text.has_value();
        }
        const auto marked = marks_.find(window);
        if (marked != marks_.end()) node.recognised = marked->second;
        nodes_.push_back(std::move(node));
        for (WindowHandle child = FindChildWindow(window, nullptr, nullptr); child != nullptr;
             child = FindChildWindow(window, child, nullptr)) {
            Add(child, depth + 1);
        }
    }

    std::vector<ClientWindowNode> Take() { return std::move(nodes_); }

  private:
    Marks marks_;
    std::vector<ClientWindowNode> nodes_;
    bool answering_;
};

}  // namespace

std::vector<ClientWindowNode> ReadClientWindowTree() {
    const WindowHandle main = LocateMainWindow();
    if (main == nullptr) return {};
    // One bounded look first: a client that does not answer is not asked again.
    const bool answering = TryReadWindowText(main).has_value();
    TreeReader reader(RecognisedWindows(answering), answering);
    reader.Add(main, 0);
    // The client's other shown top-level windows: its dialogs and message boxes.
    const std::uint32_t client = WindowProcessId(main);
    for (WindowHandle top = FindChildWindow(nullptr, nullptr, nullptr); top != nullptr;
         top = FindChildWindow(nullptr, top, nullptr)) {
        if (top != main && WindowProcessId(top) == client && IsWindowShown(top)) reader.Add(top, 0);
    }
    const WindowHandle buddy_list = LocateBuddyListWindow();
    if (buddy_list != nullptr && WindowProcessId(buddy_list) != client) reader.Add(buddy_list, 0);
    return reader.Take();
}

}  // namespace lumivex
