#pragma once
// The text operations on UTF-8 text. They work on Windows-1252 characters, a byte each;
// text that fits Windows-1252 goes through them converted there and back. A character
// outside it (an emoji, a letter with a combining accent, any user-perceived character
// that is not one Windows-1252 byte) stands in the operation as a byte no operation
// changes, and is put back, whole, wherever the operation moved that byte: reversing
// reverses such characters as whole clusters, doubling doubles them, and no operation can
// cut one in two.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/text_operations.h"

namespace lumivex {

// The operation on UTF-8 `text` with UTF-8 `arguments`; the result is UTF-8. nullopt,
// and `error` says why, when an argument holds a character outside Windows-1252 (the
// operations match and insert Windows-1252 characters).
std::optional<std::string> RunOnUtf8(const TextOperation& operation, std::string_view text,
                                     std::span<const std::string> arguments, std::string& error);

}  // namespace lumivex
