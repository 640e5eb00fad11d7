#pragma once
#include <cstdint>

#include "platform/unique_handle.h"

namespace lumivex {

// Fonts, brushes and bitmaps: deleted when their owner goes.
struct GdiObjectTraits {
    using Pointer = void*;
    static Pointer Invalid() { return nullptr; }
    static void Close(Pointer object);
};
using GdiObject = UniqueHandle<GdiObjectTraits>;

// The colour to paint for a stored colour value: a plain colour as it is, a value with
// the top bit set as the system colour it names (element number in the low byte).
uint32_t PaintableColor(int32_t value);

// A solid brush of the colour (system-colour references resolved as above).
GdiObject CreateSolidColorBrush(int32_t value);

}  // namespace lumivex
