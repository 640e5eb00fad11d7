#include "chat_room.h"

#include <richedit.h>

#include <utility>

#include "conversation_view.h"
#include "desktop.h"

namespace lumivex::practice {
namespace {

// The room's text in a readable size; the lines' own tags add colour and style.
void SetChatFont(HWND control) {
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_FACE | CFM_SIZE;
    format.yHeight = 200;  // twips: 10 points
    ::lstrcpynA(format.szFaceName, "Arial", sizeof format.szFaceName);
    ::SendMessageA(control, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

}  // namespace

bool ChatRoom::Build() {
    conversation_ = AddChild({"RICHCNTL", ""}, {8, 8, 420, 250});
    HWND input = AddChild({"RICHCNTL", ""}, {8, 258, 420, 318});
    HWND list = AddChild({"_AOL_Listbox", ""}, {428, 8, 580, 318});
    send_icon_ = AddChild({"_AOL_Icon", "Send"}, {8, 326, 88, 352});
    head_count_ = AddChild({"_AOL_Static", ""}, {96, 326, 580, 352});
    if (!conversation_ || !input || !list || !send_icon_ || !head_count_)
        return false;
    ::SendMessageA(conversation_, EM_SETREADONLY, TRUE, 0);
    SetChatFont(conversation_);
    SetChatFont(input);
    input_.Attach(input);
    people_list_.Attach(list);
    return true;
}

bool ChatRoom::SetPeople(const std::vector<std::string>& names) {
    std::vector<std::uint32_t> records;
    for (const std::string& name : names) {
        const auto record = desktop().people_memory().AddMember(name);
        if (!record)
            return false;
        records.push_back(*record);
    }
    people_ = names;
    const std::string count = std::to_string(names.size()) + " people here";
    ::SetWindowTextA(head_count_, count.c_str());
    return people_list_.Fill(names, records);
}

void ChatRoom::SendLine(const std::string& line) {
    desktop().HandleSlowly("enter");
    const std::string sender = desktop().screen_name();
    AppendChatLine(conversation_, sender, line);
    desktop().transcript().Write("chat", {{"room", Caption()}, {"sender", sender}, {"text", line}});
    if (!desktop().faults().keep_input_after_enter)
        input_.Clear();
    // Keys the user pressed while the client was busy with this Enter come in behind it.
    const std::string typed = std::exchange(desktop().faults().typed_during_enter, {});
    for (const char key : typed)
        ::SendMessageA(input_.control(), WM_CHAR, static_cast<unsigned char>(key), 0);
}

void ChatRoom::OnInputSet() {
    const unsigned hang = desktop().faults().set_text_hang_ms;
    // Only a text set by another program: the room empties its own box after a send.
    if (hang == 0 || !::InSendMessage())
        return;
    desktop().transcript().Write("set_text_hang", {{"room", Caption()}});
    ::Sleep(hang);  // busy inside the set text: nothing is answered meanwhile
}

void ChatRoom::ShowLine(const std::string& sender, const std::string& markup) {
    AppendChatLine(conversation_, sender, markup);
}

void ChatRoom::OpenMember(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= people_.size())
        return;
    desktop().OpenMemberWindow(people_[static_cast<std::size_t>(index)]);
}

bool ChatRoom::OnCommand(HWND control, WORD code) {
    if (control != send_icon_ || code != BN_CLICKED)
        return false;
    // The send icon does what Enter in the input box does.
    ::SendMessageA(input_.control(), WM_CHAR, '\r', 0);
    return true;
}

}  // namespace lumivex::practice
