#include "fades/line_stream.h"

#include <cerrno>
#include <vector>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace lumivex::cli {
namespace {

constexpr std::size_t kBlockBytes = 64 << 10;

// What has arrived on `in`, at most `size` bytes; 0 at the end, -1 on an error. On a
// pipe or a terminal it returns as soon as anything is there.
long ReadWhatHasArrived(std::FILE* in, char* buffer, std::size_t size) {
#ifdef _WIN32
    return _read(_fileno(in), buffer, static_cast<unsigned>(size));
#else
    for (;;) {
        const ssize_t got = read(fileno(in), buffer, size);
        if (got >= 0 || errno != EINTR) return static_cast<long>(got);
    }
#endif
}

}  // namespace

StreamEnd TransformLines(std::FILE* in, std::FILE* out, const LineTransform& transform) {
    return TransformLines(
        in,
        [out](std::string_view bytes) {
            return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                   std::fflush(out) == 0;
        },
        transform);
}

StreamEnd TransformLines(std::FILE* in, const OutputWriter& write, const LineTransform& transform) {
    std::vector<char> block(kBlockBytes);
    std::string carry;  // the start of a line that the end of a read cut
    std::string output;
    output.reserve(kBlockBytes * 2);
    bool ok = true;

    auto flush = [&] {
        if (!output.empty() && !write(output)) ok = false;
        output.clear();
    };
    auto emit = [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        switch (transform(line, output)) {
            case LineOutcome::kRefused: return false;
            case LineOutcome::kWritten: output.push_back('\n'); break;
            case LineOutcome::kDropped: break;
        }
        if (output.size() >= kBlockBytes) flush();
        return ok;
    };

    for (;;) {
        const long got = ReadWhatHasArrived(in, block.data(), block.size());
        // A read that failed is not an end: the half line read last is not the last line.
        if (got < 0) {
            flush();
            return StreamEnd::kReadFailed;
        }
        if (got == 0) break;
        std::string_view data(block.data(), static_cast<std::size_t>(got));
        std::size_t start = 0;
        for (std::size_t nl = data.find('\n'); nl != std::string_view::npos;
             nl = data.find('\n', start)) {
            std::string_view piece = data.substr(start, nl - start);
            bool emitted;
            if (!carry.empty()) {
                carry.append(piece);
                emitted = emit(carry);
                carry.clear();
            } else {
                emitted = emit(piece);
            }
            if (!emitted) {
                flush();
                return ok ? StreamEnd::kRefused : StreamEnd::kWriteFailed;
            }
            start = nl + 1;
        }
        carry.append(data.substr(start));
        // The lines that came are out before the next read waits for more.
        flush();
        if (!ok) return StreamEnd::kWriteFailed;
    }
    if (!carry.empty() && !emit(carry)) {
        flush();
        return ok ? StreamEnd::kRefused : StreamEnd::kWriteFailed;
    }
    flush();
    return ok ? StreamEnd::kDone : StreamEnd::kWriteFailed;
}

}  // namespace lumivex::cli
