// bare-window.exe: the smallest Win32 program with a visible window and a message loop.
// lumivex-bench measures its working set beside lumivex.exe's, to tell the program's own
// memory from what every window program costs under the same window system.
#include <windows.h>

namespace {

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = BareWindowProc;
    window_class.hInstance = instance;
    window_class.lpszClassName = "LumivexBenchBareWindow";
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    if (!::RegisterClassA(&window_class))
        return 1;
    const HWND window = ::CreateWindowA("LumivexBenchBareWindow", "bare", WS_POPUP | WS_VISIBLE, 0,
                                        0, 200, 100, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    MSG message;
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return 0;
}
