#include "platform/form_window.h"

#include "platform/gdi_objects.h"

namespace lumivex {

bool RegisterFormClass(const FormClass& form_class) {
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (::GetClassInfoExA(instance, form_class.name, &existing)) {
        return true;
    }
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = form_class.procedure;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = form_class.name;
    if (form_class.icon_resource != 0) {
        const LPCSTR icon = MAKEINTRESOURCEA(form_class.icon_resource);
        wc.hIcon = static_cast<HICON>(::LoadImageA(instance, icon, IMAGE_ICON,
                                                   ::GetSystemMetrics(SM_CXICON),
                                                   ::GetSystemMetrics(SM_CYICON), 0));
        wc.hIconSm = static_cast<HICON>(::LoadImageA(instance, icon, IMAGE_ICON,
                                                     ::GetSystemMetrics(SM_CXSMICON),
                                                     ::GetSystemMetrics(SM_CYSMICON), 0));
    }
    if (form_class.background >= 0) {
        // Lives as long as the class, that is as long as the program.
        wc.hbrBackground =
            static_cast<HBRUSH>(CreateSolidColorBrush(form_class.background).release());
    }
    return ::RegisterClassExA(&wc) != 0;
}

WindowHandle CreateBorderlessForm(const char* class_name, const char* caption, int width,
                                  int height, void* state) {
    // A tool window has no taskbar button; WS_EX_CONTROLPARENT lets Tab walk the controls.
    return ::CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT, class_name, caption,
                             WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX | WS_SYSMENU, 0, 0, width,
                             height, nullptr, nullptr, ::GetModuleHandleA(nullptr), state);
}

void AttachFormState(HWND window, LPARAM create_struct) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(create_struct);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
}

void ShowForm(WindowHandle window) {
    ::ShowWindow(window, SW_SHOW);
    ::SetForegroundWindow(window);
}

void HideForm(WindowHandle window) {
    ::ShowWindow(window, SW_HIDE);
}

}  // namespace lumivex
