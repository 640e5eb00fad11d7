#include "lumivex_program.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/resource_ids.h"
#include "support/process_start.h"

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

// A picture's pixels, drawn by `draw` into a bitmap of the given size.
Pixels PixelsDrawnBy(int width, int height, const std::function<void(HDC)>& draw) {
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP canvas = ::CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previous = ::SelectObject(memory, canvas);
    draw(memory);
    ::SelectObject(memory, previous);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    Pixels pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    ::GetDIBits(memory, canvas, 0, static_cast<UINT>(height), pixels.data(), &format,
                DIB_RGB_COLORS);
    ::DeleteObject(canvas);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    for (auto& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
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

std::unique_ptr<LumivexProgram> LumivexProgram::Start(const std::string& path) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::string failure;
    if (!StartProcess(path, "\"" + path + "\"", startup, false, 0, &info, &failure)) {
        ADD_FAILURE() << failure;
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

Pixels PixelsOnScreen(HWND window) {
    RECT place{};
    ::GetWindowRect(window, &place);
    return PixelsDrawnBy(place.right - place.left, place.bottom - place.top, [&](HDC target) {
        HDC screen = ::GetDC(nullptr);
        ::BitBlt(target, 0, 0, place.right - place.left, place.bottom - place.top, screen,
                 place.left, place.top, SRCCOPY);
        ::ReleaseDC(nullptr, screen);
    });
}

Pixels SplashPicture(const std::string& path, int width, int height) {
    HMODULE program = ::LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    EXPECT_NE(program, nullptr) << "cannot read the resources of " << path;
    HBITMAP picture = static_cast<HBITMAP>(
        ::LoadImageA(program, MAKEINTRESOURCEA(LUMIVEX_SPLASH_BITMAP_RESOURCE), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    EXPECT_NE(picture, nullptr) << "no splash picture in " << path;
    BITMAP size{};
    ::GetObjectA(picture, sizeof size, &size);
    Pixels pixels = PixelsDrawnBy(width, height, [&](HDC target) {
        HDC source = ::CreateCompatibleDC(target);
        const HGDIOBJ previous = ::SelectObject(source, picture);
        if (size.bmWidth == width && size.bmHeight == height) {
            ::BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY);
        } else {
            ::SetStretchBltMode(target, HALFTONE);
            ::StretchBlt(target, 0, 0, width, height, source, 0, 0, size.bmWidth, size.bmHeight,
                         SRCCOPY);
        }
        ::SelectObject(source, previous);
        ::DeleteDC(source);
    });
    ::DeleteObject(picture);
    if (program != nullptr)
        ::FreeLibrary(program);
    return pixels;
}

double ShareAlike(const Pixels& a, const Pixels& b) {
    if (a.size() != b.size() || a.empty())
        return 0.0;
    // Close counts as alike: the display's scaling of a picture differs from a memory
    // canvas's in the last few steps of a colour and at sharp edges.
    const auto close = [](std::uint32_t x, std::uint32_t y) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int difference = static_cast<int>((x >> shift) & 0xFF) -
                                   static_cast<int>((y >> shift) & 0xFF);
            if (difference > 24 || difference < -24)
                return false;
        }
        return true;
    };
    std::size_t alike = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        alike += close(a[i], b[i]) ? 1 : 0;
    }
    return static_cast<double>(alike) / static_cast<double>(a.size());
}

void ClickScreenAt(POINT point) {
    // The pointer is put there, and the move is also part of the same input as the
    // button's press and release, so the press cannot reach the system before the
    // pointer is there. Absolute positions run from 0 to 65535 over the screen.
    ::SetCursorPos(point.x, point.y);
    const auto absolute = [](LONG at, int metric) {
        const int size = ::GetSystemMetrics(metric);
        return static_cast<LONG>((at * 65535 + size / 2) / (size > 1 ? size - 1 : 1));
    };
    INPUT input[3] = {};
    for (INPUT& event : input) {
        event.type = INPUT_MOUSE;
        event.mi.dx = absolute(point.x, SM_CXSCREEN);
        event.mi.dy = absolute(point.y, SM_CYSCREEN);
    }
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(3, input, sizeof(INPUT));
}

bool WaitForInputIdle(DWORD process_id, std::chrono::milliseconds bound) {
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, process_id);
    if (process == nullptr)
        return false;
    const DWORD waited = ::WaitForInputIdle(process, static_cast<DWORD>(bound.count()));
    ::CloseHandle(process);
    return waited == 0;
}

std::string ClassOf(HWND window) {
    char name[256] = "";
    if (window != nullptr)
        ::GetClassNameA(window, name, sizeof name);
    return window == nullptr ? "(none)" : name;
}

}  // namespace lumivex::test_support
