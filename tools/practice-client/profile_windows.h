#pragma once
#include <string>

#include "document_window.h"

namespace lumivex::practice {

class ServiceWindows;

// "Get a Member's Profile", the window the toolbar's people menu opens. Its children, in
// this order: a label ("_AOL_Static"), the name field ("_AOL_Edit"), the look-up icon
// and a cancel icon ("_AOL_Icon"). A click on the look-up icon writes a
// "profile_lookup" record with the name and has the client answer (ServiceWindows).
class ProfileLookupWindow : public DocumentWindow {
  public:
    ProfileLookupWindow(Desktop& desktop, ServiceWindows& services)
        : DocumentWindow(desktop), services_(services) {}

    bool Build();

  private:
    bool OnCommand(HWND control, WORD code) override;
    void OnClose() override;

    ServiceWindows& services_;
    HWND name_field_ = nullptr;
    HWND look_up_icon_ = nullptr;
};

// "Member Profile": the profile of one member. Its children: the profile
// ("_AOL_View", its text the profile) and an "OK" icon ("_AOL_Icon") that closes it.
class MemberProfileWindow : public DocumentWindow {
  public:
    using DocumentWindow::DocumentWindow;

    bool Build(const std::string& profile);

  private:
    bool OnCommand(HWND control, WORD code) override;
    void OnClose() override;

    HWND ok_icon_ = nullptr;
};

}  // namespace lumivex::practice
