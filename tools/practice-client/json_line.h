#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumivex::practice {

// One field of a transcript record: a text (8-bit, Windows-1252), a number or a flag.
struct JsonField {
    std::string key;
    std::variant<std::string, std::int64_t, bool> value;
};

// A JSON string literal holding the raw bytes of `text`. Bytes from 0x80 to 0xFF are
// written as \u00XX, where XX is the byte itself (not a Unicode character), so every
// byte comes back exactly; control bytes, '"' and '\' are escaped as JSON has them.
std::string JsonString(std::string_view text);

// {"key":value,...} on one line, fields in the given order, without a line break.
std::string JsonObject(const std::vector<JsonField>& fields);

}  // namespace lumivex::practice
