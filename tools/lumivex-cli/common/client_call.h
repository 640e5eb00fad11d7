#pragma once
#include <optional>
#include <string>

#include "common/encoding.h"
#include "util/wait_limit.h"

namespace lumivex::cli {

// What every client command was given besides its own request: the words that named it,
// and the options they all share.
struct ClientCall {
    std::string words;                 // e.g. "mailbox list"
    bool json = false;                 // --json
    WaitLimit limit;                   // --timeout
    std::optional<Encoding> encoding;  // --encoding; unset: decided from the locale
};

}  // namespace lumivex::cli
