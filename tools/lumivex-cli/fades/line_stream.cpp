#include "fades/line_stream.h"

#include <vector>

namespace lumivex::cli {
namespace {
constexpr std::size_t kBlockBytes = 64 << 10;
}

StreamEnd TransformLines(std::FILE* in, std::FILE* out, const LineTransform& transform) {
    std::vector<char> block(kBlockBytes);
    std::string carry;  // the start of a line that a block boundary cut
    std::string output;
    output.reserve(kBlockBytes * 2);
    bool ok = true;

    auto flush = [&] {
        if (!output.empty() && std::fwrite(output.data(), 1, output.size(), out) != output.size()) {
            ok = false;
        }
        output.clear();
    };
    auto emit = [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!transform(line, output)) return false;
        output.push_back('\n');
        if (output.size() >= kBlockBytes) flush();
        return ok;
    };

    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), in);
        if (got == 0) break;
        std::string_view data(block.data(), got);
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
    }
    // A read that failed is not an end: the half line read last is not the last line.
    if (std::ferror(in)) {
        flush();
        return StreamEnd::kReadFailed;
    }
    if (!carry.empty() && !emit(carry)) {
        flush();
        return ok ? StreamEnd::kRefused : StreamEnd::kWriteFailed;
    }
    flush();
    if (std::fflush(out) != 0) ok = false;
    return ok ? StreamEnd::kDone : StreamEnd::kWriteFailed;
}

}  // namespace lumivex::cli
