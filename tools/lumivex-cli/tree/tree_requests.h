#pragma once
// What the client command asks for.
#include <variant>

namespace lumivex::cli {

// client tree
struct ClientTree {
    bool operator==(const ClientTree&) const = default;
};

using TreeRequest = std::variant<ClientTree>;

}  // namespace lumivex::cli
