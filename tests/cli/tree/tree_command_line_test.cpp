// The command line of the client commands.
#include <gtest/gtest.h>

#include "cli/client_command_line_cases.h"

namespace lumivex::cli {
namespace {

TEST(TreeCommandLine, ClientTree) {
    ExpectEachParsed({
        {{"client", "tree"}, ClientTree{}},
        {{"client", "tree", "--json"}, ClientTree{}, /*json=*/true},
    });
    ExpectEachRefused({{"client"}, {"client", "tree", "--timeout", "3"}, {"client", "tree", "x"}});
}

}  // namespace
}  // namespace lumivex::cli
