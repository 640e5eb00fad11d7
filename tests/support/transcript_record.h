#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivex::test_support {

// One record of the practice client's transcript: a line {"seq":N,"event":"...",...}.
struct TranscriptRecord {
    std::int64_t seq = 0;
    std::string event;
    // Every field by name: texts as their raw 8-bit bytes (\u00XX is the byte XX),
    // numbers as their digits, flags as "true" / "false".
    std::map<std::string, std::string, std::less<>> fields;
    std::string line;  // the line as written

    bool Has(std::string_view key) const { return fields.find(key) != fields.end(); }
    // The field's value; empty when the record has no such field.
    std::string Field(std::string_view key) const;
};

// Reads one transcript line; std::nullopt when it is not a flat JSON object.
std::optional<TranscriptRecord> ParseTranscriptLine(std::string_view line);

// Every complete line of the text (a line still being written is left out). Lines that
// cannot be read go to *bad_lines.
std::vector<TranscriptRecord> ParseTranscript(std::string_view text,
                                              std::vector<std::string>* bad_lines = nullptr);

}  // namespace lumivex::test_support
