#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace lumivex {

// The file attribute bits of the window system.
inline constexpr uint32_t kAttributeReadOnly = 0x01;
inline constexpr uint32_t kAttributeHidden = 0x02;
inline constexpr uint32_t kAttributeSystem = 0x04;
inline constexpr uint32_t kAttributeDirectory = 0x10;
inline constexpr uint32_t kAttributeArchive = 0x20;

// A directory search with `pattern` (wildcards allowed) that finds at least one entry
// that is neither hidden, system nor a directory.
bool SearchFindsPlainFile(const std::string& pattern);

// GetFileAttributes of one file; std::nullopt when there is no such single file.
std::optional<uint32_t> FileAttributeBits(const std::string& path);

// SetFileAttributes: replaces all of the file's attributes; false when it failed.
bool SetFileAttributeBits(const std::string& path, uint32_t bits);

}  // namespace lumivex
