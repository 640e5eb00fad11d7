#pragma once
// Unicode's data and test files as the tests read them: from the folder the build names
// (Debian's unicode-data), never skipped when missing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace lumivex::test_support {

inline std::string UnicodeDataPath(const std::string& relative) {
    return std::string(LUMIVEX_UNICODE_DATA_DIR) + "/" + relative;
}

// Every line of a file (without its line end). A file that cannot be read is a failure
// of the calling test: a missing file would otherwise pass as zero cases.
inline std::vector<std::string> ReadUnicodeDataLines(const std::string& relative) {
    const std::string path = UnicodeDataPath(relative);
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    if (!file) {
        ADD_FAILURE() << "cannot read " << path
                      << " (Debian's unicode-data package: scripts/install-deps.sh)";
        return lines;
    }
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace lumivex::test_support
