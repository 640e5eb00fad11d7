#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumivex::practice {

// The client's records behind the people list, in this process's memory at addresses
// below 4 GB, where a reader that takes them as 32-bit addresses can follow them:
//   entry record (32 bytes): at offset 24, the name block's address (4 bytes, little-endian)
//   name block: at offset 6, the screen name in Windows-1252, then a zero byte
// The other bytes are filled with non-zero patterns, so that a reader using a wrong
// offset, or reading on past the zero byte, gets something visibly wrong.
class PeopleMemory {
  public:
    static constexpr std::uint32_t kPreferredBase = 0x10000000;
    static constexpr std::size_t kRecordSize = 32;
    static constexpr std::size_t kNameBlockAddressOffset = 24;
    static constexpr std::size_t kNameOffset = 6;

    PeopleMemory();
    ~PeopleMemory();
    PeopleMemory(const PeopleMemory&) = delete;
    PeopleMemory& operator=(const PeopleMemory&) = delete;

    // The address of the memory (kPreferredBase unless something else is there); 0 when
    // no memory below 4 GB could be had.
    std::uint32_t base() const { return base_; }

    // Writes a member's record and name block; the record's address, or none when full.
    std::optional<std::uint32_t> AddMember(std::string_view name);

    // Forgets every record (their addresses are given out again).
    void Clear();

  private:
    std::optional<std::uint32_t> Allocate(std::size_t size);

    std::uint32_t base_ = 0;
    std::size_t used_ = 0;
};

}  // namespace lumivex::practice
