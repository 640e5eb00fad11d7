/*
 * Loads bitmap resources, reports their size and paints them during WM_PAINT. The bitmap is
 * selected into a memory DC compatible with the window's and copied pixel for pixel when the sizes
 * match, or stretched otherwise.
 */
#include "platform/resource_images.h"

#include <windows.h>

namespace lumivex {

GdiObject LoadBitmapResource(int resource_id) {
    return GdiObject(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resource_id),
                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

PixelRect BitmapSize(const GdiObject& bitmap) {
    BITMAP info{};
    // No bitmap, or a failed GetObject, gives an empty rectangle, so width and height read 0.
    if (!bitmap || ::GetObjectA(bitmap.get(), sizeof info, &info) == 0) {
        return {};
    }
    return {0, 0, info.bmWidth, info.bmHeight};
}

void PaintWindowWithBitmap(WindowHandle window, const GdiObject& bitmap, int width, int height) {
    PAINTSTRUCT paint;
    HDC target = ::BeginPaint(window, &paint);
    if (bitmap) {
        const PixelRect size = BitmapSize(bitmap);
        // A bitmap must be selected into a memory DC to serve as a blit source; the previous
        // object is put back before DeleteDC.
        HDC source = ::CreateCompatibleDC(target);
        const HGDIOBJ previous = ::SelectObject(source, bitmap.get());
        // Equal sizes use a plain copy. Otherwise, say 32x32 into 64x64, HALFTONE stretching
        // averages pixels, and the brush origin is reset after setting that mode, as HALFTONE
        // requires.
        if (size.width == width && size.height == height) {
            ::BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY);
        } else {
            ::SetStretchBltMode(target, HALFTONE);
            ::SetBrushOrgEx(target, 0, 0, nullptr);
            ::StretchBlt(target, 0, 0, width, height, source, 0, 0, size.width, size.height,
                         SRCCOPY);
        }
        ::SelectObject(source, previous);
        ::DeleteDC(source);
    }
    ::EndPaint(window, &paint);
}

}  // namespace lumivex
