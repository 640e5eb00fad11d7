/*
 * Hands out member records and name blocks from one 4 MB read-write region placed below 2 GB, so
 * that every address fits in 32 bits. The constructor tries fixed addresses from kPreferredBase
 * upward until one is free. AddMember takes a name block and then a record from the region with
 * the bump allocator Allocate, and points the record at its block. Nothing is freed one at a time:
 * Clear zeroes the used bytes and rewinds, so the next members get the same addresses again, and
 * the destructor releases the whole region.
 */
#include "people_memory.h"

#include <windows.h>

#include <cstring>

namespace lumivex::practice {
namespace {

constexpr std::size_t kArenaSize = 4 * 1024 * 1024;
// The gap between candidate base addresses is larger than the 4 MB region, so a failed try never
// overlaps the next one.
constexpr std::uint32_t kArenaStep = 0x01000000;
constexpr unsigned char kRecordFill = 0xA5;
constexpr unsigned char kBlockFill = 0x5A;
constexpr std::size_t kTrailingFill = 16;  // garbage after the name's zero byte

// Turns a 32-bit address back into a pointer in this process. It only means something inside the
// region reserved below.
unsigned char* At(std::uint32_t address) {
    return reinterpret_cast<unsigned char*>(static_cast<std::uintptr_t>(address));
}

}  // namespace

PeopleMemory::PeopleMemory() {
    // Another client in this process (a test hosting one on a thread) or the program's
    // own memory may hold the preferred address: try the next ones below 2 GB.
    for (std::uint32_t address = kPreferredBase; address < 0x7F000000; address += kArenaStep) {
        // A fixed-address VirtualAlloc fails if any page in the range is already taken, and that
        // failure moves the loop on. Committed pages start zero-filled.
        void* memory =
            ::VirtualAlloc(At(address), kArenaSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (memory != nullptr) {
            base_ = address;
            return;
        }
    }
}

PeopleMemory::~PeopleMemory() {
    // base_ stays 0 when every try failed, and then there is nothing to release.
    if (base_ != 0)
        ::VirtualFree(At(base_), 0, MEM_RELEASE);
}

std::optional<std::uint32_t> PeopleMemory::Allocate(std::size_t size) {
    // Rounds the size up to a multiple of 8: 13 becomes 16, 16 stays 16, and 0 stays 0.
    const std::size_t aligned = (size + 7) & ~std::size_t{7};
    // On failure used_ is left unchanged, whether there is no region or the request would run past
    // the 4 MB end.
    if (base_ == 0 || used_ + aligned > kArenaSize)
        return std::nullopt;
    const auto address = static_cast<std::uint32_t>(base_ + used_);
    used_ += aligned;
    return address;
}

std::optional<std::uint32_t> PeopleMemory::AddMember(std::string_view name) {
    // For the name "Bob" this is 6 + 3 + 1 + 16 = 26 bytes, which Allocate rounds up to 32.
    const std::size_t block_size = kNameOffset + name.size() + 1 + kTrailingFill;
    const auto block = Allocate(block_size);
    const auto record = Allocate(kRecordSize);
    if (!block || !record)
        return std::nullopt;

    unsigned char* block_bytes = At(*block);
    // The fill covers the 6 bytes before the name and the 16 after its zero byte, so any misplaced
    // read lands on pattern bytes rather than zeros.
    std::memset(block_bytes, kBlockFill, block_size);
    std::memcpy(block_bytes + kNameOffset, name.data(), name.size());
    block_bytes[kNameOffset + name.size()] = 0;

    unsigned char* record_bytes = At(*record);
    std::memset(record_bytes, kRecordFill, kRecordSize);
    const std::uint32_t block_address = *block;  // little-endian, as the machine stores it
    // Only these 4 bytes of the 32-byte record differ from the record fill.
    std::memcpy(record_bytes + kNameBlockAddressOffset, &block_address, sizeof block_address);
    return record;
}

void PeopleMemory::Clear() {
    if (base_ != 0)
        std::memset(At(base_), 0, used_);
    used_ = 0;
}

}  // namespace lumivex::practice
