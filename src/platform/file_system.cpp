#include "platform/file_system.h"

#include <windows.h>

#include "platform/unique_handle.h"

namespace lumivex {

static_assert(kAttributeReadOnly == FILE_ATTRIBUTE_READONLY &&
              kAttributeHidden == FILE_ATTRIBUTE_HIDDEN &&
              kAttributeSystem == FILE_ATTRIBUTE_SYSTEM &&
              kAttributeDirectory == FILE_ATTRIBUTE_DIRECTORY &&
              kAttributeArchive == FILE_ATTRIBUTE_ARCHIVE);

namespace {
// A directory search, ended by FindClose.
struct SearchTraits {
    using Pointer = HANDLE;
    static Pointer Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Pointer handle) { ::FindClose(handle); }
};
}  // namespace

bool SearchFindsPlainFile(const std::string& pattern) {
    constexpr DWORD kNotPlain =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
    WIN32_FIND_DATAA entry{};
    const UniqueHandle<SearchTraits> search(::FindFirstFileA(pattern.c_str(), &entry));
    if (!search)
        return false;
    do {
        if ((entry.dwFileAttributes & kNotPlain) == 0)
            return true;
    } while (::FindNextFileA(search.get(), &entry));
    return false;
}

std::optional<uint32_t> FileAttributeBits(const std::string& path) {
    const DWORD bits = ::GetFileAttributesA(path.c_str());
    if (bits == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return bits;
}

bool SetFileAttributeBits(const std::string& path, uint32_t bits) {
    return ::SetFileAttributesA(path.c_str(), bits) != 0;
}

}  // namespace lumivex
