#include "client/menus/keyword_links.h"

namespace lumivex {

std::string LinkText(std::string_view prefix, std::string_view text) {
    std::string link(prefix);
    link += text;
    return link;
}

std::string InstantMessageLink(std::string_view screen_name) {
    return LinkText(kInstantMessageLinkPrefix, screen_name);
}

}  // namespace lumivex
