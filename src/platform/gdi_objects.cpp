/*
 * Turns stored colour values into paint colours and brushes, and deletes GDI objects for their
 * GdiObject owners.
 */
#include "platform/gdi_objects.h"

#include <windows.h>

namespace lumivex {

void GdiObjectTraits::Close(Pointer object) {
    ::DeleteObject(static_cast<HGDIOBJ>(object));
}

uint32_t PaintableColor(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    // The top bit picks a system colour: 0x8000000F asks GetSysColor for element 15, while
    // 0x00FF8040 comes back unchanged.
    if ((bits & 0x80000000u) != 0) {
        return ::GetSysColor(static_cast<int>(bits & 0xFFu));
    }
    return bits & 0x00FFFFFFu;
}

GdiObject CreateSolidColorBrush(int32_t value) {
    return GdiObject(::CreateSolidBrush(PaintableColor(value)));
}

}  // namespace lumivex
