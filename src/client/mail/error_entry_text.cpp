#include "client/mail/error_entry_text.h"

#include "text/text_primitives.h"

namespace lumivex {

std::int32_t ErrorEntryCountOf(std::string_view view_text) {
    const std::int32_t entries = CountLines(view_text) - kErrorHeadingLines;
    return entries > 0 ? entries : 0;
}

std::string ErrorEntryOf(std::string_view view_text, std::int32_t n) {
    // n is at most the count here, so n + 2 stays within the line count.
    if (n < 1 || n > ErrorEntryCountOf(view_text))
        return {};
    return ErrorEntryFront(LineOfText(view_text, n + kErrorHeadingLines));
}

std::string ErrorEntryFront(std::string_view line) {
    const std::size_t dash = line.find('-');
    if (dash == std::string_view::npos || dash == 0) {
        const std::size_t last = line.find_last_not_of(' ');
        return std::string(last == std::string_view::npos ? std::string_view{}
                                                          : line.substr(0, last + 1));
    }
    // The dash at position p (from 1) leaves p - 2 characters in front of the separator.
    return std::string(line.substr(0, dash - 1));
}

}  // namespace lumivex
