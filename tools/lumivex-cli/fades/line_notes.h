#pragma once
// What is said on standard error about many lines of one kind (bad lines skipped, lines
// fitted to a budget): the first few in full, then one line for all the others, so that a
// long log does not print a message per line.
#include <cstddef>
#include <optional>
#include <string>

namespace lumivex::cli {

class LineNotes {
  public:
    static constexpr std::size_t kSaidInFull = 3;
    // `kind` names one such line ("bad line"), `done` what became of it ("skipped");
    // `mark_each`: every note said in full ends with "(done)".
    LineNotes(std::string kind, std::string done, bool mark_each);
    // The message to say for this line (`message` names it), or nullopt past the first
    // few.
    std::optional<std::string> Note(std::size_t line_number, const std::string& message);
    // The closing summary for the lines not said in full; empty when there were none.
    std::string Summary() const;
    std::size_t count() const { return count_; }

  private:
    std::string kind_, done_;
    bool mark_each_;
    std::size_t count_ = 0;
    std::size_t first_unsaid_ = 0, last_ = 0;
};

}  // namespace lumivex::cli
