#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json_line.h"
#include "platform/unique_handle.h"

namespace lumivex::practice {

// Everything observable the practice client receives, in order: one JSON object a line,
// {"seq":N,"event":"...",...,"ms":T}, written and flushed to the file as each event
// happens, so a reader in another process sees a record as soon as the message that
// caused it has been answered. T is the time of the record in milliseconds since the
// transcript was made. A record written while a press, key, close or command is handled
// also says how that message arrived, "arrived":"sent" or "posted" (message_arrival.h),
// in front of "ms". Without a path the records go nowhere.
class Transcript {
  public:
    // Appends to the file (made if missing); false when it cannot be opened.
    bool Open(const std::string& path);

    // Writes {"seq":N,"event":event, fields..., "arrived":..., "ms":T}. Fields that name
    // their own "arrived" keep it.
    void Write(std::string_view event, std::vector<JsonField> fields = {});

  private:
    KernelHandle file_;
    std::int64_t sequence_ = 0;
    std::uint64_t start_ms_ = ::GetTickCount64();
};

}  // namespace lumivex::practice
