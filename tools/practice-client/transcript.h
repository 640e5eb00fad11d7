#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json_line.h"
#include "platform/unique_handle.h"

namespace lumivex::practice {

// Everything observable the practice client receives, in order: one JSON object a line,
// {"seq":N,"event":"...",...}, written and flushed to the file as each event happens, so
// a reader in another process sees a record as soon as the message that caused it has
// been answered. Without a path the records go nowhere.
class Transcript {
  public:
    // Appends to the file (made if missing); false when it cannot be opened.
    bool Open(const std::string& path);

    // Writes {"seq":N,"event":event, fields...}.
    void Write(std::string_view event, std::vector<JsonField> fields = {});

  private:
    KernelHandle file_;
    std::int64_t sequence_ = 0;
};

}  // namespace lumivex::practice
