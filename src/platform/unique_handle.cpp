/*
 * Gives KernelHandleTraits its close call, which ends the kernel object with CloseHandle.
 */
#include "platform/unique_handle.h"

#include <windows.h>

namespace lumivex {

void KernelHandleTraits::Close(Pointer handle) { ::CloseHandle(handle); }

}  // namespace lumivex
