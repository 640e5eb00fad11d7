#pragma once
#include <string_view>
#include <vector>

#include "client/mailbox/mail_row.h"
#include "common/client_report.h"
#include "mailbox/mailbox_requests.h"

namespace lumivex::cli {

// The rows a sweep would delete from a list that holds `rows` (row 0 first), in the order
// it would delete them, numbered as the rows stand before the sweep. The library's own
// sweep runs over a copy of the rows in which a delete takes the row out, so the preview
// follows the same rules as the sweep itself. `name` is the sender of the sender sweeps.
std::vector<NumberedMailRow> RowsASweepWouldDelete(const std::vector<MailRow>& rows,
                                                   MailSweepKind kind, std::string_view name);

}  // namespace lumivex::cli
