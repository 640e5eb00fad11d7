#pragma once
#include <string>
#include <vector>

#include "document_window.h"
#include "people_list.h"
#include "rich_control.h"

namespace lumivex::practice {

// A chat room: a document window whose children are, in this order, the conversation
// ("RICHCNTL"), the input box ("RICHCNTL"), the people list ("_AOL_Listbox"), a send
// icon ("_AOL_Icon") and a head count ("_AOL_Static").
class ChatRoom : public DocumentWindow {
  public:
    using DocumentWindow::DocumentWindow;

    bool Build();
    // Replaces the members, writing a record in the client's memory for each.
    bool SetPeople(const std::vector<std::string>& names);
    const std::vector<std::string>& people() const { return people_; }
    // Another member's line, as the room shows it (not something the client received).
    void ShowLine(const std::string& sender, const std::string& markup);

  private:
    class Input : public InputBox {
      public:
        explicit Input(ChatRoom& room) : room_(room) {}
        void Clear() { ::SendMessageA(control(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("")); }

      private:
        void OnEnter(const std::string& line) override { room_.SendLine(line); }
        void OnTextSet() override { room_.OnInputSet(); }
        ChatRoom& room_;
    };
    class People : public PeopleList {
      public:
        explicit People(ChatRoom& room) : room_(room) {}

      private:
        void OnOpenMember(int index) override { room_.OpenMember(index); }
        ChatRoom& room_;
    };

    void SendLine(const std::string& line);
    void OnInputSet();
    void OpenMember(int index);
    bool OnCommand(HWND control, WORD code) override;

    HWND conversation_ = nullptr;
    HWND send_icon_ = nullptr;
    HWND head_count_ = nullptr;
    Input input_{*this};
    People people_list_{*this};
    std::vector<std::string> people_;
};

}  // namespace lumivex::practice
