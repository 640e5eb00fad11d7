#pragma once
#include <string>

namespace lumivex {

// WritePrivateProfileString: sets `key` in `section` of the settings file; false when
// the window system could not write it.
bool WriteProfileValue(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value);

// GetPrivateProfileString with empty text as the default and a buffer of `capacity`
// characters: the value, cut to capacity - 1 characters, or empty text.
std::string ReadProfileValue(const std::string& file, const std::string& section,
                             const std::string& key, int capacity);

}  // namespace lumivex
