#pragma once
#include <string>
#include <vector>

namespace lumivex {

// Files of the list savers: one entry a line, each line ended by CR LF, the entries
// written unchanged (no quotes, no escaping).
inline constexpr char kLineBreak[] = "\r\n";

std::string LinesFileText(const std::vector<std::string>& entries);

// One pair a line: left entry, "*", right entry. The left list decides how many lines
// there are; a right list that runs out gives empty right entries.
std::string PairsFileText(const std::vector<std::string>& left,
                          const std::vector<std::string>& right);

}  // namespace lumivex
