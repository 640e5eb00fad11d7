/*
 * Turns a ClientRequest into one string naming its action, command and option fields, so tests
 * compare two requests with EXPECT_EQ and see every field of both when they differ.
 */
#pragma once
// A client request written out field by field, for tests that compare requests.
#include <string>

#include "client_request.h"

namespace lumivex::cli {

inline std::string DescribeRequest(const ClientRequest& r) {
    std::string keys;
    for (const auto& key : r.keys) keys += key + ",";
    return "action=" + std::to_string(static_cast<int>(r.action)) + " command=" + r.command +
           " text=[" + r.text + "] recipient=[" + r.recipient + "] subject=[" + r.subject +
           "] file=[" + r.file.value_or("<none>") + "] number=" + std::to_string(r.number) +
           " item=" + std::to_string(r.item) + " link=" + r.link + " keys=" + keys +
           " page=" + std::to_string(r.list.page) + " saved=" + std::to_string(r.list.saved) +
           " dry_run=" + std::to_string(r.dry_run) + " drop_prefix=" +
           std::to_string(r.drop_prefix) + " without_me=" + std::to_string(r.without_me) +
           " json=" + std::to_string(r.json) +
           " limit_ms=" + std::to_string(r.limit.duration.count());
}

}  // namespace lumivex::cli
