// lumivex.exe: starts on the splash; the main window follows a click on it, and the
// main window's "x" label ends the program.
#include <windows.h>

#include "app/splash_window.h"
#include "platform/message_loop.h"
#include "platform/message_pump.h"
#include "util/message_pump_hook.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // The portable code's long loops (fades, text walks) keep the windows answering.
    lumivex::InstallMessagePump(&lumivex::PumpMessages);
    if (lumivex::ShowSplashWindow() == nullptr) {
        return 1;  // no window could be made (no display)
    }
    return lumivex::RunMessageLoop();
}
