#include "lumivex_program.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumivex::test_support {
namespace {

struct WindowSearch {
    DWORD process_id;
    const char* class_name;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM search_param) {
    auto* search = reinterpret_cast<WindowSearch*>(search_param);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    char name[256] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (owner == search->process_id && lstrcmpiA(name, search->class_name) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

int DeviceCaps(int index) {
    HDC screen = ::GetDC(nullptr);
    const int value = ::GetDeviceCaps(screen, index);
    ::ReleaseDC(nullptr, screen);
    return value;
}

}  // namespace

std::string WindowsPath(const std::string& path) {
    return !path.empty() && path.front() == '/' ? "Z:" + path : path;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&message);
    }
    return true;
}

std::unique_ptr<LumivexProgram> LumivexProgram::Start(const std::string& path) {
    std::string command_line = "\"" + path + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!::CreateProcessA(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &info)) {
        ADD_FAILURE() << "cannot start " << path << " (error " << ::GetLastError() << ")";
        return nullptr;
    }
    ::CloseHandle(info.hThread);
    std::unique_ptr<LumivexProgram> program(new LumivexProgram(info.hProcess, info.dwProcessId));
    const bool shown = WaitUntil(
        [&] {
            const HWND splash = program->Splash();
            return (splash != nullptr && ::IsWindowVisible(splash)) || !program->Running();
        },
        kStartBound);
    if (!shown || !program->Running()) {
        ADD_FAILURE() << "lumivex.exe did not show its splash";
        return nullptr;
    }
    return program;
}

LumivexProgram::~LumivexProgram() {
    if (Running()) {
        ::TerminateProcess(process_, 99);
        ::WaitForSingleObject(process_, 5000);
    }
    ::CloseHandle(process_);
}

HWND LumivexProgram::TopLevelWindow(const char* class_name) const {
    WindowSearch search{process_id_, class_name, nullptr};
    ::EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND LumivexProgram::Splash() const {
    return TopLevelWindow("LumivexSplash");
}
HWND LumivexProgram::MainWindow() const {
    return TopLevelWindow("LumivexMain");
}

HWND LumivexProgram::WaitForMainWindow(std::chrono::milliseconds bound) const {
    HWND form = nullptr;
    WaitUntil(
        [&] {
            form = MainWindow();
            return form != nullptr && ::IsWindowVisible(form);
        },
        bound);
    return form != nullptr && ::IsWindowVisible(form) ? form : nullptr;
}

std::optional<DWORD> LumivexProgram::WaitForExit(std::chrono::milliseconds bound) const {
    if (!WaitUntil([&] { return !Running(); }, bound))
        return std::nullopt;
    DWORD status = 0;
    ::GetExitCodeProcess(process_, &status);
    return status;
}

bool LumivexProgram::Running() const {
    return ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

void PostClick(HWND window) {
    ::PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ::PostMessageA(window, WM_LBUTTONUP, 0, 0);
}

LRESULT SendBounded(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    DWORD_PTR answer = 0;
    if (!::SendMessageTimeoutA(window, message, wparam, lparam, SMTO_ABORTIFHUNG, 10000, &answer)) {
        return 0;
    }
    return static_cast<LRESULT>(answer);
}

std::string ReadText(HWND window) {
    const auto length = static_cast<std::size_t>(SendBounded(window, WM_GETTEXTLENGTH));
    std::vector<char> buffer(length + 1, '\0');
    const auto copied = static_cast<std::size_t>(
        SendBounded(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data())));
    return std::string(buffer.data(), std::min(copied, length));
}

void WriteText(HWND window, const std::string& text) {
    SendBounded(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void DropThumbAt(HWND form, HWND bar, int position) {
    SendBounded(form, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                reinterpret_cast<LPARAM>(bar));
    SendBounded(form, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(bar));
}

PixelBox PlaceInParent(HWND child) {
    RECT r{};
    ::GetWindowRect(child, &r);
    POINT top_left{r.left, r.top};
    ::ScreenToClient(::GetParent(child), &top_left);
    return {top_left.x, top_left.y, r.right - r.left, r.bottom - r.top};
}

int ScreenPixelsPerInchX() {
    return DeviceCaps(LOGPIXELSX);
}
int ScreenPixelsPerInchY() {
    return DeviceCaps(LOGPIXELSY);
}

}  // namespace lumivex::test_support
