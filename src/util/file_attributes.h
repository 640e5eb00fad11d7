#pragma once
#include <cstdint>
#include <string>

namespace lumivex {

// Files "found" here pass the existence test: a directory search with the path as its
// pattern (wildcards allowed) finds an entry that is neither hidden, system nor a
// directory. Read-only and archive files are found; hidden files are not.

// True when the path is not empty and the search finds a file.
bool FileExists(const std::string& path);

// The attribute bits (read-only 1, hidden 2, system 4, directory 16, archive 32) of a
// found file; 0 when it is not found. The bits belong to one file: a wildcard pattern
// or an empty path names no single file and gives 0.
uint16_t ReadFileAttributes(const std::string& path);

// When the file is found, replace ALL its attributes with: none, read-only alone, or
// hidden alone. Otherwise (not found, hidden already, a wildcard pattern) nothing.
void MakeFileNormal(const std::string& path);
void MakeFileReadOnly(const std::string& path);
void MakeFileHidden(const std::string& path);

}  // namespace lumivex
