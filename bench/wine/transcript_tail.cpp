/*
 * Reads only the bytes appended to the transcript since the previous call, splits them at newlines
 * and parses each complete line into a record. The byte offset and any unfinished last line are
 * kept between calls, so each call resumes exactly where the last one stopped.
 */
#include "transcript_tail.h"

#include <windows.h>

#include "platform/unique_handle.h"

namespace lumivex::soak {

std::vector<test_support::TranscriptRecord> TranscriptTail::NewRecords() {
    std::vector<test_support::TranscriptRecord> records;
    const HANDLE opened = ::CreateFileA(path_.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file that cannot be opened gives no records and leaves the offset and the kept partial
    // line as they were, so a later call retries from the same point.
    if (opened == INVALID_HANDLE_VALUE) return records;
    KernelHandle file;
    file.reset(opened);
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset_);
    ::SetFilePointerEx(file.get(), at, nullptr, FILE_BEGIN);
    // The text starts with the tail kept last time, so a line split across two calls is parsed
    // whole.
    std::string text = std::move(partial_);
    char buffer[65536];
    DWORD read = 0;
    // Reads to the end of the file, advancing the offset by each chunk, so the next call seeks
    // past everything read here.
    while (::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
        text.append(buffer, read);
        offset_ += read;
    }
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        if (auto record = test_support::ParseTranscriptLine(
                std::string_view(text).substr(start, end - start))) {
            records.push_back(std::move(*record));
        } else {
            ++bad_lines_;
        }
    }
    // Whatever follows the last newline is kept for the next call: for "a\nb", "a" is parsed and
    // "b" waits for its newline.
    partial_ = text.substr(start);
    return records;
}

}  // namespace lumivex::soak
