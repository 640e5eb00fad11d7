#pragma once
#include <cstdint>

#include "platform/window_geometry.h"
#include "platform/window_handle.h"

namespace lumivex {

// A colour preview: a box with a sunken edge whose background is a stored colour
// value. The value is kept with the window itself, so any program can read it back.
// Until one is put in, it holds the system-colour reference of the button face, as
// a picture box of the platform does; it is painted with that system colour.
inline constexpr const char* kPreviewClass = "LumivexPreview";
inline constexpr int32_t kButtonFaceReference = static_cast<int32_t>(0x8000000Fu);

bool RegisterPreviewClass();

WindowHandle CreatePreviewBox(WindowHandle parent, const PixelRect& place, int id);

void SetPreviewColor(WindowHandle preview, int32_t color);
// The stored value (works for a preview of another process too); 0 for no window.
int32_t ReadPreviewColor(WindowHandle preview);

}  // namespace lumivex
