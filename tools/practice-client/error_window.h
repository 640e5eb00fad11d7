#pragma once
#include <string>

#include "document_window.h"

namespace lumivex::practice {

// The client's "Error" window: the view ("_AOL_View") holding two heading lines and one
// line per entry, "SOMETHING - WHAT WENT WRONG", lines separated by CR LF, and an "OK"
// icon ("_AOL_Icon") that closes it.
class ErrorWindow : public DocumentWindow {
  public:
    using DocumentWindow::DocumentWindow;

    // The heading the client writes above the entries.
    static constexpr const char* kHeading =
        "Your request could not be completed.\r\nName - Problem";

    bool Build(const std::string& view_text);

  private:
    bool OnCommand(HWND control, WORD code) override;
    void OnClose() override;

    HWND ok_icon_ = nullptr;
};

}  // namespace lumivex::practice
