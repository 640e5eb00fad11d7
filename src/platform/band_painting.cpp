#include "platform/band_painting.h"

#include <windows.h>

#include "platform/gdi_objects.h"

namespace lumivex {

void PaintHorizontalBands(WindowHandle window, std::span<const int32_t> colors) {
    if (window == nullptr || !::IsWindow(window) || colors.empty()) {
        return;  // GetDC(nullptr) would paint the whole screen
    }
    RECT client{};
    ::GetClientRect(window, &client);
    HDC dc = ::GetDC(window);
    if (dc == nullptr) {
        return;
    }
    const auto height = static_cast<long long>(client.bottom);
    const auto count = static_cast<long long>(colors.size());
    for (long long i = 0; i < count; ++i) {
        RECT band{0, static_cast<LONG>(i * height / count), client.right,
                  static_cast<LONG>((i + 1) * height / count)};
        if (band.bottom <= band.top) {
            continue;  // a window lower than the number of bands shows only some of them
        }
        const GdiObject brush = CreateSolidColorBrush(colors[static_cast<std::size_t>(i)]);
        ::FillRect(dc, &band, static_cast<HBRUSH>(brush.get()));
    }
    ::ReleaseDC(window, dc);
}

}  // namespace lumivex
