#pragma once
#include <string>

#include "document_window.h"
#include "modal_window.h"

namespace lumivex::practice {

class ServiceWindows;

// "Preferences", the window the toolbar's settings menu opens. Its children, in this
// order: the section labels "General", "Mail", "Font" and "Marketing" ("_AOL_Static")
// and the icons "General", "Toolbar", "Mail", "Font" and "Marketing" ("_AOL_Icon"; the
// third is the mail icon). Every click on the mail icon writes a "mail_icon" record and
// opens the "Mail Preferences" dialog unless it is open or on its way.
class PreferencesWindow : public DocumentWindow {
  public:
    PreferencesWindow(Desktop& desktop, ServiceWindows& services)
        : DocumentWindow(desktop), services_(services) {}

    // The labels at once; the icons too, or `icons_late_ms` later.
    bool Build(unsigned icons_late_ms = 0);

  private:
    bool AddIcons();
    bool OnCommand(HWND control, WORD code) override;
    void OnClose() override;

    ServiceWindows& services_;
    HWND mail_icon_ = nullptr;
};

// "Mail Preferences": a modal window ("_AOL_Modal") with six check boxes
// ("_AOL_Checkbox", states from the scenario), then the "OK" and "Cancel" icons
// ("_AOL_Icon"). Every BM_SETCHECK a box gets writes a "check_set" record (box 1 to 6,
// the wParam as a signed number); OK writes "mail_preferences" with the six states
// ("0" or "1" each, box 1 first) and closes the dialog.
class MailPreferencesDialog : public ModalWindow {
  public:
    using ModalWindow::ModalWindow;

    // The boxes and icons at once, or `controls_late_ms` later.
    bool Build(const std::string& states, unsigned controls_late_ms = 0);

  private:
    bool AddControls(const std::string& states);
    static LRESULT CALLBACK CheckBoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam);
    bool OnCommand(HWND control, WORD code) override;

    HWND boxes_[6] = {};
    HWND ok_icon_ = nullptr;
    HWND cancel_icon_ = nullptr;
};

}  // namespace lumivex::practice
