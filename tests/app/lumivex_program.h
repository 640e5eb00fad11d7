#pragma once
// Drives lumivex.exe from a test: starts it as a process of its own, finds its windows
// by class and presses its controls with messages, as a user's clicks and keys would.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/twips_layout.h"
#include "support/pumping_wait.h"

namespace lumivex::test_support {

using namespace std::chrono_literals;

// A path as Windows programs see it: a Unix path is reached through Wine's Z: drive.
std::string WindowsPath(const std::string& path);

class LumivexProgram {
  public:
    static constexpr std::chrono::milliseconds kStartBound{20000};

    // Starts the lumivex.exe at `path` (a Windows path) and waits for its splash to be
    // shown; nullptr (and a test failure) when it does not come up.
    static std::unique_ptr<LumivexProgram> Start(const std::string& path);
#ifdef LUMIVEX_EXE
    // The same with this build tree's lumivex.exe.
    static std::unique_ptr<LumivexProgram> Start() { return Start(WindowsPath(LUMIVEX_EXE)); }
#endif
    ~LumivexProgram();  // ends the program by force if it is still running
    LumivexProgram(const LumivexProgram&) = delete;
    LumivexProgram& operator=(const LumivexProgram&) = delete;

    // The program's top-level window of the class; nullptr when it has none.
    HWND TopLevelWindow(const char* class_name) const;
    HWND Splash() const;
    HWND MainWindow() const;
    // Waits for the main window to exist and be shown; nullptr at the bound.
    HWND WaitForMainWindow(std::chrono::milliseconds bound = 15000ms) const;

    // The exit status once the program has ended; std::nullopt while it runs at the bound.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds bound) const;
    bool Running() const;
    DWORD process_id() const { return process_id_; }

  private:
    LumivexProgram(HANDLE process, DWORD process_id) : process_(process), process_id_(process_id) {}
    HANDLE process_;
    DWORD process_id_;
};

// A click as the mouse makes it: button down and up at the window's top-left, posted.
void PostClick(HWND window);
// Sends and waits for the answer (bounded); the answer, 0 when it was not delivered.
LRESULT SendBounded(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
// A window's text through WM_GETTEXT, and setting it through WM_SETTEXT.
std::string ReadText(HWND window);
void WriteText(HWND window, const std::string& text);
// Lets a bar's thumb go at `position`, as a drag of the thumb ends.
void DropThumbAt(HWND form, HWND bar, int position);
// The child's place inside its parent's client area, in pixels.
PixelBox PlaceInParent(HWND child);
// The screen's pixels per inch.
int ScreenPixelsPerInchX();
int ScreenPixelsPerInchY();

// Pixels as 0x00RRGGBB, row by row from the top.
using Pixels = std::vector<std::uint32_t>;
// What the display shows in the window's place: whatever is on top there, this
// program's windows or another's.
Pixels PixelsOnScreen(HWND window);
// The splash picture of the lumivex.exe at `path`, read from its resources and drawn at
// the given size as the splash draws it.
Pixels SplashPicture(const std::string& path, int width, int height);
// The share of places where two pictures of one size show the same colour, or nearly.
double ShareAlike(const Pixels& a, const Pixels& b);
// A click as the mouse makes it, through the system's input at a point of the screen:
// the window there is activated and brought forward as a user's click would.
void ClickScreenAt(POINT point);
// Waits until the process has handled all its input and waits for more (bounded); false
// at the bound or when the process cannot be opened.
bool WaitForInputIdle(DWORD process_id, std::chrono::milliseconds bound = 15000ms);
// The window's class name, "(none)" for no window: for messages of failed tests.
std::string ClassOf(HWND window);

}  // namespace lumivex::test_support
