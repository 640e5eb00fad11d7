/*
 * Creates the client's frame window. It registers the "AOL Frame25" class once, builds the menu
 * bar, then creates the toolbar panel, the strip inside it and the MDI client, and lays them out
 * again on each WM_SIZE. Proc ties the frame's messages to its MainWindow through the user data
 * set on WM_NCCREATE. Handle writes each menu command to the desktop's transcript before acting on
 * it, and every message it leaves goes to DefFrameProcA. The Window submenu is handed to the MDI
 * client, which lists the open document windows there.
 */
#include "main_window.h"

#include <algorithm>

#include "desktop.h"
#include "layout.h"
#include "panel_class.h"
#include "toolbar.h"

namespace lumivex::practice {
namespace {

constexpr char kFrameClass[] = "AOL Frame25";
// At 96 dots per inch (layout.h).
constexpr int kToolbarHeight = 40;
// Unscaled; Create scales it and then clips each side to the screen's size.
constexpr SIZE kFrameSize{1024, 740};

enum MenuId : WORD {
    kExit = 100,
    kSignOff = 101,
    kCascade = 200,
    kTile = 201,
    kOfflineHelp = 300,
    kAbout = 301,
    kAccountsAndBilling = 302,
    // The MDI client numbers its Window-menu entries upward from this id, which keeps them clear
    // of the fixed command ids above.
    kFirstDocumentWindow = 0xFF00,  // the Window menu's list of open windows
};

// Returns the bar and, through window_menu, the Window submenu that the MDI client appends its
// window list to.
HMENU BuildMenuBar(HMENU* window_menu) {
    HMENU bar = ::CreateMenu();
    HMENU file = ::CreatePopupMenu();
    ::AppendMenuA(file, MF_STRING, kSignOff, "&Sign Off");
    ::AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuA(file, MF_STRING, kExit, "E&xit");
    HMENU window = ::CreatePopupMenu();
    ::AppendMenuA(window, MF_STRING, kCascade, "&Cascade");
    ::AppendMenuA(window, MF_STRING, kTile, "&Tile");
    ::AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    ::AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(window), "&Window");
    // Help, with a submenu: its commands are only written down.
    HMENU help = ::CreatePopupMenu();
    HMENU member_services = ::CreatePopupMenu();
    ::AppendMenuA(member_services, MF_STRING, kAccountsAndBilling, "&Accounts and Billing");
    ::AppendMenuA(help, MF_STRING, kOfflineHelp, "&Offline Help");
    ::AppendMenuA(help, MF_POPUP, reinterpret_cast<UINT_PTR>(member_services), "&Member Services");
    ::AppendMenuA(help, MF_STRING, kAbout, "&About America Online");
    ::AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
    *window_menu = window;
    return bar;
}

}  // namespace

bool MainWindow::Create(HINSTANCE instance, const char** failed_step) {
    WNDCLASSEXA frame_class{};
    frame_class.cbSize = sizeof frame_class;
    // A class already registered for this instance is reused; a registration that loses to another
    // one is accepted through ERROR_CLASS_ALREADY_EXISTS.
    if (!::GetClassInfoExA(instance, kFrameClass, &frame_class)) {
        frame_class = {};
        frame_class.cbSize = sizeof frame_class;
        frame_class.lpfnWndProc = &MainWindow::Proc;
        frame_class.hInstance = instance;
        frame_class.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        frame_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
        frame_class.lpszClassName = kFrameClass;
        if (!::RegisterClassExA(&frame_class) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            *failed_step = "main window class";
            return false;
        }
    }
    // Both panel classes must exist before the CreateWindowExA calls below that create windows of
    // them.
    if (!EnsurePanelClass(instance, "AOL Toolbar") || !EnsurePanelClass(instance, "_AOL_Toolbar")) {
        *failed_step = "toolbar classes";
        return false;
    }
    HMENU window_menu = nullptr;
    HMENU menu_bar = BuildMenuBar(&window_menu);
    // As large as the screen allows.
    const SIZE size = Scaled(kFrameSize);
    // `this` goes as the creation parameter so that Proc can link the window on WM_NCCREATE,
    // before Handle is needed for any other message.
    frame_ = ::CreateWindowExA(
        0, kFrameClass, "America Online", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
        std::min<int>(size.cx, ::GetSystemMetrics(SM_CXSCREEN)),
        std::min<int>(size.cy, ::GetSystemMetrics(SM_CYSCREEN)), nullptr, menu_bar, instance, this);
    if (frame_ == nullptr) {
        *failed_step = "main window";
        return false;
    }
    toolbar_ = ::CreateWindowExA(0, "AOL Toolbar", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame_,
                                 nullptr, instance, nullptr);
    strip_ = ::CreateWindowExA(0, "_AOL_Toolbar", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, toolbar_,
                               nullptr, instance, nullptr);
    // The Window submenu and the first child id tell the MDI client where to list the document
    // windows and how to number them.
    CLIENTCREATESTRUCT client{window_menu, kFirstDocumentWindow};
    mdi_client_ =
        ::CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                          WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0,
                          0, 0, frame_, nullptr, instance, &client);
    if (!toolbar_ || !strip_ || !mdi_client_) {
        *failed_step = "toolbar and MDI area";
        return false;
    }
    if (!BuildToolbar(desktop_, strip_)) {
        *failed_step = "toolbar icons";
        return false;
    }
    // Laid out once by hand here, because the WM_SIZE sent during the frame's creation came before
    // mdi_client_ was set and so skipped Layout.
    Layout();
    ::ShowWindow(frame_, SW_SHOWNORMAL);
    ::UpdateWindow(frame_);
    return true;
}

void MainWindow::Layout() {
    RECT area;
    ::GetClientRect(frame_, &area);
    // At 96 dots per inch the toolbar is 40 high and the strip is inset by 2 on each side (36
    // high), with the MDI area starting at y = 40.
    const int height = Scaled(kToolbarHeight);
    const int edge = Scaled(2);
    ::MoveWindow(toolbar_, 0, 0, area.right, height, TRUE);
    ::MoveWindow(strip_, edge, edge, area.right - 2 * edge, height - 2 * edge, TRUE);
    ::MoveWindow(mdi_client_, 0, height, area.right, area.bottom - height, TRUE);
}

bool MainWindow::OnMenuCommand(WORD id) {
    switch (id) {
        case kExit:
            ::PostMessageA(frame_, WM_CLOSE, 0, 0);
            return true;
        case kSignOff:
            desktop_.SignOff();
            return true;
        case kCascade:
            ::SendMessageA(mdi_client_, WM_MDICASCADE, 0, 0);
            return true;
        case kTile:
            ::SendMessageA(mdi_client_, WM_MDITILE, MDITILE_HORIZONTAL, 0);
            return true;
        default:
            return false;
    }
}

LRESULT MainWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SIZE:
            // WM_SIZE also arrives while CreateWindowExA builds the frame, before the children
            // exist; this guard skips Layout then.
            if (mdi_client_ != nullptr)
                Layout();
            return 0;
        case WM_COMMAND:
            // A zero lparam with a zero high word marks a menu click, not a control notification
            // or an accelerator; only these are written as "menu" with their id.
            if (lparam == 0 && HIWORD(wparam) == 0) {
                desktop_.transcript().Write("menu", {{"id", std::int64_t{LOWORD(wparam)}}});
                if (OnMenuCommand(LOWORD(wparam)))
                    return 0;
            }
            // Commands not handled here, including the Window-list ids from kFirstDocumentWindow
            // upward, fall through to DefFrameProcA, which activates the chosen child.
            break;
        case WM_CLOSE:
            ::DestroyWindow(frame_);
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return ::DefFrameProcA(frame_, mdi_client_, message, wparam, lparam);
}

LRESULT CALLBACK MainWindow::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
        self->frame_ = window;
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE have no object yet, so they get default frame handling
    // with no MDI client.
    if (self == nullptr)
        return ::DefFrameProcA(window, nullptr, message, wparam, lparam);
    // The window is unlinked before default handling, so no later message reaches this object;
    // frame() and mdi_client() then return null.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        self->frame_ = nullptr;
        self->mdi_client_ = nullptr;
        return ::DefFrameProcA(window, nullptr, message, wparam, lparam);
    }
    return self->Handle(message, wparam, lparam);
}

}  // namespace lumivex::practice
