/*
 * Writes and reads single keys of a settings file through the private-profile functions, with
 * std::string supplying the zero-terminated arguments.
 */
#include "platform/profile_strings.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace lumivex {

bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value) {
    return ::WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(),
                                        file.c_str()) != 0;
}

std::string ReadProfileValue(const std::string& file, const std::string& section,
                             const std::string& key, int capacity) {
    // A zero or negative capacity leaves no room for a buffer, so the result is empty text.
    if (capacity <= 0)
        return {};
    std::vector<char> buffer(static_cast<std::size_t>(capacity), '\0');
    const DWORD count = ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(),
                                                   static_cast<DWORD>(capacity), file.c_str());
    // The count excludes the terminator. Clamping to capacity - 1 keeps the string inside the
    // buffer: a capacity of 8 gives at most 7 characters.
    return std::string(buffer.data(), std::min<std::size_t>(count, buffer.size() - 1));
}

}  // namespace lumivex
