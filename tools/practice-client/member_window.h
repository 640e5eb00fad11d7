#pragma once
#include <string>

#include "document_window.h"

namespace lumivex::practice {

// The member window a double click on a people-list entry opens, captioned with the
// member's screen name. Its children, in this order: the ignore check box
// ("_AOL_Checkbox", checked while the member is ignored; every click toggles it and is
// written to the transcript), the name ("_AOL_Static"), a picture ("_AOL_Glyph") and
// two icons ("_AOL_Icon"). WM_CLOSE closes it and writes "closed".
class MemberWindow : public DocumentWindow {
  public:
    MemberWindow(Desktop& desktop, std::string member)
        : DocumentWindow(desktop), member_(std::move(member)) {}

    // `check`: the box's state, BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE (then a
    // three-state box, whose click goes on to clear).
    bool Build(int check);

  private:
    bool OnCommand(HWND control, WORD code) override;
    void OnClose() override;

    std::string member_;
    HWND check_box_ = nullptr;
};

}  // namespace lumivex::practice
