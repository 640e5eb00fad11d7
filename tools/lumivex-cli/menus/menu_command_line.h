#pragma once
#include "common/command_tree.h"
#include "menus/menu_requests.h"

namespace lumivex::cli {

// The commands of the keyword and menu groups.
void AddKeywordCommands(CLI::App& keyword, ParseState& state,
                        const RequestSink<MenuRequest>& chosen);
void AddMenuCommands(CLI::App& menu, ParseState& state, const RequestSink<MenuRequest>& chosen);

}  // namespace lumivex::cli
