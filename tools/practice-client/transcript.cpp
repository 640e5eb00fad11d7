#include "transcript.h"

#include <windows.h>

#include <algorithm>

#include "message_arrival.h"

namespace lumivex::practice {

bool Transcript::Open(const std::string& path) {
    // Shared for reading and writing so that a test can read the file while it grows.
    HANDLE file = ::CreateFileA(path.c_str(), FILE_APPEND_DATA,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    file_.reset(file);
    return true;
}

void Transcript::Write(std::string_view event, std::vector<JsonField> fields) {
    fields.insert(fields.begin(), {{"seq", ++sequence_}, {"event", std::string(event)}});
    const bool names_arrival =
        std::any_of(fields.begin(), fields.end(),
                    [](const JsonField& field) { return field.key == "arrived"; });
    if (!names_arrival) {
        if (const auto arrival = CurrentArrival())
            fields.push_back({"arrived", *arrival});
    }
    fields.push_back({"ms", static_cast<std::int64_t>(::GetTickCount64() - start_ms_)});
    if (!file_)
        return;
    const std::string line = JsonObject(fields) + "\n";
    // One write per record, straight to the file: nothing waits in a buffer.
    DWORD written = 0;
    ::WriteFile(file_.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace lumivex::practice
