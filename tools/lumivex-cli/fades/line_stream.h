#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace lumivex::cli {

// Reads `in` line by line and writes whatever `transform` appends for each line, followed
// by a line feed, to `out`: memory stays bounded whatever the input's size. Each read
// takes what has arrived (up to a large block), and the lines it completed are written
// and flushed before the next read waits: a line typed at a terminal or written into a
// pipe comes out at once, while a file is still read and written in large blocks. A CR
// before the LF is dropped; a last line without LF counts. It stops at the first line
// `transform` refuses, at a read error and at a write error, and says which. `in` is read
// through its file descriptor: nothing may have been read through the stream before.
enum class LineOutcome {
    kWritten,  // the line's output was appended: a line feed follows it
    kDropped,  // nothing was appended for the line, and no line feed is written
    kRefused,  // the stream stops here
};
using LineTransform = std::function<LineOutcome(std::string_view line, std::string& out)>;
enum class StreamEnd {
    kDone,         // every line transformed and written
    kRefused,      // `transform` refused a line
    kReadFailed,   // reading `in` failed before its end: the lines after were not read
    kWriteFailed,  // writing `out` failed
};
StreamEnd TransformLines(std::FILE* in, std::FILE* out, const LineTransform& transform);

// The same with the output handed to `write`, which writes and flushes what it is given
// (whole lines) and says whether all of it went.
using OutputWriter = std::function<bool(std::string_view bytes)>;
StreamEnd TransformLines(std::FILE* in, const OutputWriter& write, const LineTransform& transform);

}  // namespace lumivex::cli
