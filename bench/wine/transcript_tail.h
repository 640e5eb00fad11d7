#pragma once
// Reads the practice client's transcript as it grows, from where the last read stopped:
// a long run writes hundreds of megabytes of it, which cannot be read whole every time.
#include <cstdint>
#include <string>
#include <vector>

#include "support/transcript_record.h"

namespace lumivex::soak {

class TranscriptTail {
  public:
    explicit TranscriptTail(std::string path) : path_(std::move(path)) {}

    // The records completed since the last call; unreadable lines count in bad_lines().
    std::vector<test_support::TranscriptRecord> NewRecords();
    std::int64_t bad_lines() const { return bad_lines_; }

  private:
    std::string path_;
    std::uint64_t offset_ = 0;  // bytes read so far
    std::string partial_;       // the start of a line still being written
    std::int64_t bad_lines_ = 0;
};

}  // namespace lumivex::soak
