#include "client/mailbox/mail_row.h"

namespace lumivex {

MailRow ParseMailRow(std::string_view text) {
    const std::size_t first_tab = text.find('\t');
    const std::size_t second_tab = first_tab == std::string_view::npos
                                       ? std::string_view::npos
                                       : text.find('\t', first_tab + 1);
    if (second_tab == std::string_view::npos)
        return {{}, std::string(text)};
    return {std::string(text.substr(first_tab + 1, second_tab - first_tab - 1)),
            std::string(text.substr(second_tab + 1))};
}

}  // namespace lumivex
