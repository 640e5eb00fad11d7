#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lumivex::practice {

// "_AOL_Listbox": a superclass of the window system's list box. Registered once a process.
bool EnsurePeopleListClass(HINSTANCE instance);

// Makes an "_AOL_Listbox" a chat room's people list: one entry per member, shown by
// name, whose item data is the 32-bit address of the member's record in this process.
// A double click (also a posted WM_LBUTTONDBLCLK with lParam 0, as a person's second
// click) opens the member window of the selected entry through OnOpenMember.
class PeopleList {
  public:
    virtual ~PeopleList() = default;
    void Attach(HWND list);
    // Replaces the entries; false when an entry could not be added.
    bool Fill(const std::vector<std::string>& names, const std::vector<std::uint32_t>& records);

    bool Handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
    HWND list() const { return list_; }

  protected:
    virtual void OnOpenMember(int index) = 0;

  private:
    HWND list_ = nullptr;
};

}  // namespace lumivex::practice
