#pragma once
#include <string>

#include "document_window.h"
#include "modal_window.h"

namespace lumivex::practice {

class ServiceWindows;

// "Parental Controls", the window the parental-controls link opens. Its children, in
// this order: the settings icon and a help icon ("_AOL_Icon"), then a label
// ("_AOL_Static"). Every click on the settings icon writes a "parental_icon" record and
// opens the answer window unless it is open or on its way.
class ParentalControlsWindow : public DocumentWindow {
  public:
    ParentalControlsWindow(Desktop& desktop, ServiceWindows& services)
        : DocumentWindow(desktop), services_(services) {}

    bool Build();

  private:
    bool OnCommand(HWND control, WORD code) override;
    void OnClose() override;

    ServiceWindows& services_;
    HWND settings_icon_ = nullptr;
};

// The client's answer to the settings icon: a modal window ("_AOL_Modal") captioned
// "Parental Controls" whose first child ("_AOL_Static") says "Set Parental Controls" to
// the master screen name of the account and something else to any other (the scenario
// gives the text), then an "OK" icon that closes it.
class ParentalAnswerWindow : public ModalWindow {
  public:
    using ModalWindow::ModalWindow;

    bool Build(const std::string& answer);

  private:
    bool OnCommand(HWND control, WORD code) override;

    HWND ok_icon_ = nullptr;
};

}  // namespace lumivex::practice
