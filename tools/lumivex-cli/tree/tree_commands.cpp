// client: what windows the client shows.
#include "tree/tree_commands.h"

#include <vector>

#include "client/tree/client_window_tree.h"

namespace lumivex::cli {
namespace {

int Run(const ClientTree&, CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    std::vector<ReportedWindow> windows;
    for (ClientWindowNode& node : ReadClientWindowTree()) {
        windows.push_back({node.depth, std::move(node.class_name), std::move(node.caption),
                           std::move(node.text), std::move(node.recognised)});
    }
    context.report().Windows(windows);
    return context.Done();
}

}  // namespace

int RunCommand(const TreeRequest& request, CommandContext& context) {
    return std::visit([&context](const auto& command) { return Run(command, context); },
                      request);
}

}  // namespace lumivex::cli
