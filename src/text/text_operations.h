#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace lumivex {

// The text operations that make sense on one text from the command line: every line-art
// restyling, the five line-by-line transforms, and the primitives reverse, double
// letters, remove spaces, replace and swap. Names are the operations' names in kebab
// case, with a trailing "Text" dropped (MirrorText is "mirror").
struct TextOperation {
    std::string_view name;
    std::string_view description;  // one line, ASCII
    std::size_t argument_count;    // extra arguments after the text: 0, or 2 (replace, swap)
    // Runs the operation on `text`. A missing argument counts as empty text.
    std::string (*run)(std::string_view text, std::span<const std::string> arguments);
};

// All of them, in the order a listing shows them.
std::span<const TextOperation> TextOperations();

// The operation of that name, or nullptr.
const TextOperation* FindTextOperation(std::string_view name);

}  // namespace lumivex
