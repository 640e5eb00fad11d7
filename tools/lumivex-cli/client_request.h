#pragma once
// A client command as parsed: what every client command was given, and the request of
// its group.
#include <variant>

#include "account/account_requests.h"
#include "common/client_call.h"
#include "im/im_requests.h"
#include "mail/mail_requests.h"
#include "mailbox/mailbox_requests.h"
#include "menus/menu_requests.h"
#include "room/room_requests.h"
#include "tree/tree_requests.h"

namespace lumivex::cli {

// One alternative for each folder of client commands; each is that folder's own variant
// of its commands' requests.
using ClientRequest = std::variant<RoomRequest, MenuRequest, ImRequest, MailRequest,
                                   MailboxRequest, AccountRequest, TreeRequest>;

struct ClientCommand {
    ClientCall call;
    ClientRequest request;
};

}  // namespace lumivex::cli
