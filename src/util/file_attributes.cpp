#include "util/file_attributes.h"

#include "platform/file_system.h"

namespace lumivex {
namespace {

// The bits of the attribute model; others the window system may report (normal,
// not-indexed and the like) are not part of it.
constexpr uint32_t kModelBits = kAttributeReadOnly | kAttributeHidden | kAttributeSystem |
                                kAttributeDirectory | kAttributeArchive;

void ReplaceAttributes(const std::string& path, uint32_t bits) {
    if (FileExists(path))
        SetFileAttributeBits(path, bits);
}

}  // namespace

bool FileExists(const std::string& path) {
    return !path.empty() && SearchFindsPlainFile(path);
}

uint16_t ReadFileAttributes(const std::string& path) {
    if (!FileExists(path))
        return 0;
    return static_cast<uint16_t>(FileAttributeBits(path).value_or(0) & kModelBits);
}

void MakeFileNormal(const std::string& path) {
    ReplaceAttributes(path, 0);
}
void MakeFileReadOnly(const std::string& path) {
    ReplaceAttributes(path, kAttributeReadOnly);
}
void MakeFileHidden(const std::string& path) {
    ReplaceAttributes(path, kAttributeHidden);
}

}  // namespace lumivex
