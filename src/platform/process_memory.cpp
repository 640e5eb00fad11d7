/*
 * Opens another process for reading and copies bytes out of its address space; each read needs a
 * handle from OpenProcessForReading.
 */
#include "platform/process_memory.h"

#include <windows.h>

namespace lumivex {

ProcessHandle OpenProcessForReading(std::uint32_t process_id) {
    // Process id 0 is never passed to OpenProcess; the empty handle comes back directly.
    if (process_id == 0)
        return ProcessHandle();
    return ProcessHandle(
        ::OpenProcess(PROCESS_VM_READ | STANDARD_RIGHTS_REQUIRED, FALSE, process_id));
}

bool ReadProcessBytes(const ProcessHandle& process, std::uint64_t address, void* buffer,
                      std::size_t size) {
    if (!process)
        return false;
    SIZE_T copied = 0;
    const auto* from = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(address));
    // A partial copy counts as failure: success requires exactly `size` bytes copied.
    return ::ReadProcessMemory(process.get(), from, buffer, size, &copied) != 0 && copied == size;
}

}  // namespace lumivex
