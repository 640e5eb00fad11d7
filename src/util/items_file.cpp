#include "util/items_file.h"

namespace lumivex {
namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool IsSeparator(char c) {
    return c == ',' || IsLineEnd(c);
}

// Steps over one separator at `at`: a comma, CR LF, or a lone CR or LF.
std::size_t PastSeparator(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return at;
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
        return at + 2;
    return at + 1;
}

std::size_t NextSeparator(std::string_view text, std::size_t from) {
    while (from < text.size() && !IsSeparator(text[from]))
        ++from;
    return from;
}

}  // namespace

std::vector<std::string> ParseItemsFile(std::string_view contents) {
    std::vector<std::string> items;
    std::size_t at = 0;
    while (at < contents.size()) {
        while (at < contents.size() && contents[at] == ' ')
            ++at;
        if (at < contents.size() && contents[at] == '"') {
            const std::size_t open = at + 1;
            std::size_t close = contents.find('"', open);
            if (close == std::string_view::npos)
                close = contents.size();  // unclosed: to the end
            items.emplace_back(contents.substr(open, close - open));
            at = NextSeparator(contents, close == contents.size() ? close : close + 1);
        } else {
            const std::size_t end = NextSeparator(contents, at);
            items.emplace_back(contents.substr(at, end - at));
            at = end;
        }
        at = PastSeparator(contents, at);
    }
    return items;
}

}  // namespace lumivex
