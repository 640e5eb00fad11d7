#pragma once
// The main help of lumivex-cli, around the list of its commands.

namespace lumivex::cli {

inline constexpr const char* kProgramDescription =
    "lumivex-cli: fade chat lines across colours, as Lumivex does, and work the running\n"
    "chat client from the command line: the room, its members, ignoring, keywords, menus,\n"
    "instant messages, mail, the mailbox, profiles, preferences and the account.";

inline constexpr const char* kMainFooter =
    "Run lumivex-cli COMMAND --help (or lumivex-cli help COMMAND) for a command's options\n"
    "and examples. Commands that wait on the client take --timeout SECONDS (default 30);\n"
    "reading commands print plain lines, or one JSON object with --json.\n"
    "lumivex-cli --version prints the version.\n"
    "\n"
    "examples:\n"
    "  lumivex-cli fade --colors FF0033,3366FF --show \"hello room\"\n"
    "  lumivex-cli room say \"hi all\"\n"
    "  lumivex-cli members list --json\n"
    "  lumivex-cli ignore all spam --timeout 20\n"
    "  lumivex-cli mailbox delete-from Bob --dry-run\n";

}  // namespace lumivex::cli
