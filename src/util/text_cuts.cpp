#include "util/text_cuts.h"

namespace lumivex {

std::string TextBeforeColon(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return {};
    return std::string(text.substr(0, colon));
}

std::string TextAfterTab(std::string_view text) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos)
        return {};
    return std::string(text.substr(tab + 1));
}

}  // namespace lumivex
