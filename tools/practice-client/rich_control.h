#pragma once
#include <windows.h>

#include <string>

namespace lumivex::practice {

// "RICHCNTL": the client's rich-text control, a superclass of the window system's
// RichEdit20A (an EDIT superclass fails on some high bytes). Registered once per process.
bool EnsureRichControlClass(HINSTANCE instance);

// Makes a "RICHCNTL" the input box of a chat room: WM_SETTEXT replaces its text and
// WM_CHAR 13 (Enter) hands the text to OnEnter instead of starting a new line.
class InputBox {
  public:
    virtual ~InputBox() = default;
    void Attach(HWND control);
    // The text to send: exactly the bytes of the last WM_SETTEXT while the box still
    // shows them, otherwise what the box shows (a person typed into it).
    std::string CurrentLine() const;

    // Handled on the control's own message; false: the base class handles it.
    bool Handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
    HWND control() const { return control_; }

  protected:
    virtual void OnEnter(const std::string& line) = 0;
    // After a WM_SETTEXT has replaced the text, before it is answered.
    virtual void OnTextSet() {}

  private:
    void ReplaceText(const char* text);

    HWND control_ = nullptr;
    std::string set_bytes_;  // the text of the last WM_SETTEXT, byte for byte
    std::string set_shown_;  // what the box showed right after it
};

}  // namespace lumivex::practice
