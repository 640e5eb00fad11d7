#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/unique_handle.h"

namespace lumivex {

// Opens another process for reading its memory, with PROCESS_VM_READ together with
// STANDARD_RIGHTS_REQUIRED, not inheritable. An empty handle when it cannot be opened
// (no such process, or no right to read it). The handle closes when its owner goes.
ProcessHandle OpenProcessForReading(std::uint32_t process_id);

// Copies `size` bytes at `address` of the process into `buffer`. False when the window
// system refuses any of it; the buffer may then hold part of the bytes, so callers that
// need a clean result on failure clear it themselves. Never faults on a bad address.
bool ReadProcessBytes(const ProcessHandle& process, std::uint64_t address, void* buffer,
                      std::size_t size);

}  // namespace lumivex
