#pragma once
#include <string>

namespace lumivex {

// Keys of a settings file of sections and keys (the window system's profile-string
// files); the caller gives the file's path. Keys match without regard to case.

// Writes the value under the key, stored with its letters A to Z in upper case (read
// back with them in lower case; accented letters keep their case both ways, so the same
// key text always finds its value). A section, key or value that holds a line break is
// not written: it would break the file's line structure and add keys or sections nobody
// wrote.
void WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file);

// The value of the key, at most 749 characters of it; empty text when it is missing.
std::string ReadSetting(const std::string& section, const std::string& key,
                        const std::string& file);

}  // namespace lumivex
