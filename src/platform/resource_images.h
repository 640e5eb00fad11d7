#pragma once
#include "platform/gdi_objects.h"
#include "platform/window_geometry.h"
#include "platform/window_handle.h"

namespace lumivex {

// A bitmap from the program's resources, as a device-independent section (its palette
// kept); empty when there is none of that id.
GdiObject LoadBitmapResource(int resource_id);

// The bitmap's size in pixels.
PixelRect BitmapSize(const GdiObject& bitmap);

// For WM_PAINT: paints the window with the bitmap stretched to `width` x `height`
// pixels at its top-left corner (whatever lies outside the window is cut off).
void PaintWindowWithBitmap(WindowHandle window, const GdiObject& bitmap, int width, int height);

}  // namespace lumivex
