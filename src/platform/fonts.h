#pragma once
#include <string>
#include <string_view>

#include "platform/gdi_objects.h"
#include "platform/window_handle.h"

namespace lumivex {

struct FontRequest {
    std::string family;
    int height = 0;  // as the font mapper takes it: negative asks for the character height
    bool bold = false;
    bool italic = false;
};

// Whether a font family of this name is installed (the mapper would not substitute it).
bool IsFontFamilyInstalled(std::string_view family);

// A font as asked; a family that is not installed gets the mapper's nearest match.
GdiObject CreateFontFor(const FontRequest& request);

// Gives a control the font (WM_SETFONT); the caller keeps the font alive.
void SetControlFont(WindowHandle control, const GdiObject& font);

}  // namespace lumivex
