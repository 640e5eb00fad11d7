#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace lumivex::cli {

// Reads `in` line by line in large blocks and writes whatever `transform` appends for
// each line, followed by a line feed, to `out` in large blocks: memory stays bounded
// whatever the input's size. A CR before the LF is dropped; a last line without LF
// counts. Returns false when `transform` returned false (it stops there) or a write
// failed.
using LineTransform = std::function<bool(std::string_view line, std::string& out)>;
bool TransformLines(std::FILE* in, std::FILE* out, const LineTransform& transform);

}  // namespace lumivex::cli
