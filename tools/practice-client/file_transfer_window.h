#pragma once
#include <string>

#include "document_window.h"

namespace lumivex::practice {

// A file-transfer window, captioned as the scenario says (the client writes
// "File Transfer - " and the share done, "File Transfer - 45%"). Its children, in this
// order: the status line ("_AOL_Static", e.g. "Now Downloading photo.jpg"), the progress
// bar ("_AOL_Glyph"), and the "Finish Later" and "Cancel" icons ("_AOL_Icon"); both
// icons write a "file_transfer" record with the icon's text and close the window.
class FileTransferWindow : public DocumentWindow {
  public:
    using DocumentWindow::DocumentWindow;

    bool Build(const std::string& status);

  private:
    bool OnCommand(HWND control, WORD code) override;
    void OnClose() override;

    HWND later_icon_ = nullptr;
    HWND cancel_icon_ = nullptr;
};

}  // namespace lumivex::practice
