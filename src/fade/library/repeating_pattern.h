#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumivex {

// A fixed pattern of positions laid over a text a group at a time: position j of every
// group is written as before(j) + the group's j-th character + after(j). A group that the
// text ends inside is written whole, its positions past the end without a character.
// The palette and two-tone fades are such patterns.
class RepeatingPattern {
public:
    void AddPosition(std::string_view before, std::string_view after = {});

    std::size_t positions() const { return slots_.size(); }

    // Appends the pattern over `text` to `out`.
    void AppendTo(std::string& out, std::string_view text) const;

private:
    // The bytes of one whole group, each character's place held by a placeholder byte,
    // and where those places are: a full group is one copy and a character per place.
    std::string group_;
    std::vector<std::size_t> slots_;
};

}  // namespace lumivex
