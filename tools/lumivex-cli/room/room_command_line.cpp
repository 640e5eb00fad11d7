// The command line of the room, members and ignore commands.
#include "room/room_command_line.h"

namespace lumivex::cli {

void AddRoomCommands(CLI::App& room, ParseState& state, const RequestSink<RoomRequest>& chosen) {
    auto [say, said] = AddClientCommand<RoomSay>(
        state, room, "say",
        "say a line in the open chat room, or every line of a file (one chat line a line, "
        "a second apart; lines of 3 characters or fewer are skipped, longer than 92 cut)",
        "  lumivex-cli room say \"hi all\"\n"
        "  lumivex-cli room say --file greetings.txt\n"
        "  lumivex-cli room say --bold-initials \"welcome to the lounge\"\n",
        chosen);
    const CLI::Option* text = AddText(say, "TEXT", said.text, "the line to say");
    const CLI::Option* file =
        say.add_option("--file", said.file, "say every line of FILE (\"-\": standard input)")
            ->type_name("FILE");
    const CLI::Option* bold_initials =
        say.add_flag("--bold-initials", said.bold_initials,
                     "the first character of every word in bold; prints the line sent");
    Exclusive(state, bold_initials, file);
    // A client busy with a line past the send bound is waited for (--timeout) before
    // the line is judged said or not.
    AddTimeoutOption(say, state);
    AddCheck(state, say, [text, file] {
        if ((text->count() > 0) == (file->count() > 0)) {
            return std::string("give the TEXT, or --file FILE, not both");
        }
        return std::string();
    });

    auto [caption, _] = AddClientCommand<RoomCaption>(
        state, room, "caption", "print the open chat room's caption (its name)",
        "  lumivex-cli room caption\n", chosen);
    AddJsonOption(caption, state);
}

void AddMembersCommands(CLI::App& members, ParseState& state,
                        const RequestSink<RoomRequest>& chosen) {
    auto [list, listed] = AddClientCommand<MembersList>(
        state, members, "list",
        "print the screen name of every member of the open chat room, in list order",
        "  lumivex-cli members list\n"
        "  lumivex-cli members list --without-me --json\n",
        chosen);
    list.add_flag("--without-me", listed.without_me, "leave out the signed-on name");
    AddJsonOption(list, state);

    auto [count, _] = AddClientCommand<MembersCount>(
        state, members, "count", "print the number of members of the open chat room",
        "  lumivex-cli members count\n", chosen);
    AddJsonOption(count, state);
}

void AddIgnoreCommands(CLI::App& ignore, ParseState& state,
                       const RequestSink<RoomRequest>& chosen) {
    auto [index, by_index] = AddClientCommand<IgnoreIndex>(
        state, ignore, "index", "toggle the ignore mark of the member at position N (from 0)",
        "  lumivex-cli ignore index 3\n", chosen);
    AddNumber(index, "N", by_index.index, "the member's position in the list, from 0")
        ->required()
        ->check(CLI::NonNegativeNumber.description(""));

    auto [name, by_name] = AddClientCommand<IgnoreName>(
        state, ignore, "name",
        "toggle the ignore mark of the member named NAME (letter case ignored; never "
        "yourself)",
        "  lumivex-cli ignore name \"Some Member\"\n", chosen);
    AddText(name, "NAME", by_name.name, "the member's screen name")->required();

    auto [first, first_matching] = AddClientCommand<IgnoreFirst>(
        state, ignore, "first",
        "toggle the first member whose name contains PART (never yourself) and tell the "
        "room in a line with bold initials",
        "  lumivex-cli ignore first bob\n"
        "  lumivex-cli ignore first bob --say unignored\n",
        chosen);
    AddText(first, "PART", first_matching.part, "a part of the name, letter case ignored")
        ->required();
    std::string& said = state.Keep<std::string>("ignored");
    first.add_option("--say", said, "what the room is told: ignored (default) or unignored")
        ->type_name("WORD")
        ->check(CLI::IsMember({"ignored", "unignored"}).description(""));
    AddCheck(state, first, [&said, &request = first_matching] {
        request.unignore = said == "unignored";
        return std::string();
    });

    auto [all, every_matching] = AddClientCommand<IgnoreAll>(
        state, ignore, "all",
        "toggle every member whose name contains PART, yourself included, telling no one",
        "  lumivex-cli ignore all spam --timeout 60\n", chosen);
    AddText(all, "PART", every_matching.part, "a part of the name, letter case ignored")
        ->required();

    for (CLI::App* command : {&index, &name, &first, &all}) {
        AddTimeoutOption(*command, state);
        AddJsonOption(*command, state);
    }
}

}  // namespace lumivex::cli
