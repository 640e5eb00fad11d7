#include "platform/fonts.h"

#include <windows.h>

#include <algorithm>

namespace lumivex {
namespace {

int CALLBACK NoteFamilyFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;  // one is enough
}

}  // namespace

bool IsFontFamilyInstalled(std::string_view family) {
    if (family.empty() || family.size() >= LF_FACESIZE) {
        return false;
    }
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::copy(family.begin(), family.end(), wanted.lfFaceName);
    bool found = false;
    HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExA(screen, &wanted, &NoteFamilyFound, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, screen);
    return found;
}

GdiObject CreateFontFor(const FontRequest& request) {
    LOGFONTA font{};
    font.lfHeight = request.height;
    font.lfWeight = request.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = request.italic ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    const std::size_t length = std::min<std::size_t>(request.family.size(), LF_FACESIZE - 1);
    std::copy_n(request.family.begin(), length, font.lfFaceName);
    return GdiObject(::CreateFontIndirectA(&font));
}

void SetControlFont(WindowHandle control, const GdiObject& font) {
    ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
}

}  // namespace lumivex
