#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace lumivex::cli {

// Reads `in` line by line in large blocks and writes whatever `transform` appends for
// each line, followed by a line feed, to `out` in large blocks: memory stays bounded
// whatever the input's size. A CR before the LF is dropped; a last line without LF
// counts. It stops at the first line `transform` refuses, at a read error and at a write
// error, and says which.
using LineTransform = std::function<bool(std::string_view line, std::string& out)>;
enum class StreamEnd {
    kDone,         // every line transformed and written
    kRefused,      // `transform` returned false
    kReadFailed,   // reading `in` failed before its end: the lines after were not read
    kWriteFailed,  // writing `out` failed
};
StreamEnd TransformLines(std::FILE* in, std::FILE* out, const LineTransform& transform);

}  // namespace lumivex::cli
