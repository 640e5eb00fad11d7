#include "util/lines_file.h"

namespace lumivex {

std::string LinesFileText(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) {
        text += entry;
        text += kLineBreak;
    }
    return text;
}

std::string PairsFileText(const std::vector<std::string>& left,
                          const std::vector<std::string>& right) {
    std::string text;
    for (std::size_t i = 0; i < left.size(); ++i) {
        text += left[i];
        text += '*';
        if (i < right.size())
            text += right[i];
        text += kLineBreak;
    }
    return text;
}

}  // namespace lumivex
