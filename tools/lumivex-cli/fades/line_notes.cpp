#include "fades/line_notes.h"

#include <utility>

namespace lumivex::cli {

LineNotes::LineNotes(std::string kind, std::string done, bool mark_each)
    : kind_(std::move(kind)), done_(std::move(done)), mark_each_(mark_each) {}

std::optional<std::string> LineNotes::Note(std::size_t line_number, const std::string& message) {
    ++count_;
    last_ = line_number;
    if (count_ <= kSaidInFull) return mark_each_ ? message + " (" + done_ + ")" : message;
    if (count_ == kSaidInFull + 1) first_unsaid_ = line_number;
    return std::nullopt;
}

std::string LineNotes::Summary() const {
    if (count_ <= kSaidInFull) return {};
    const std::size_t unsaid = count_ - kSaidInFull;
    return std::to_string(unsaid) + " more " + kind_ + (unsaid == 1 ? "" : "s") + " " + done_ +
           ", from line " + std::to_string(first_unsaid_) + " to line " + std::to_string(last_) +
           " (" + std::to_string(count_) + " in all)";
}

}  // namespace lumivex::cli
