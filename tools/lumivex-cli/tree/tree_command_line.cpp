// The command line of the client commands.
#include "tree/tree_command_line.h"

namespace lumivex::cli {

void AddTreeCommands(CLI::App& client, ParseState& state,
                       const RequestSink<TreeRequest>& chosen) {
    auto [tree, _] = AddClientCommand<ClientTree>(
        state, client, "tree",
        "print the client's windows in child order, each with its class, caption and "
        "control text, marking those Lumivex recognises (main window, welcome window "
        "and signed-on name, chat room and its input, instant messages, mail, mailbox, "
        "error window ...): what is there when a command says \"not there\"",
        "  lumivex-cli client tree\n  lumivex-cli client tree --json\n", chosen);
    AddJsonOption(tree, state);
}

}  // namespace lumivex::cli
