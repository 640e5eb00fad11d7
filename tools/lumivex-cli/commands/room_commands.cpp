// room, members and ignore: the open chat room, its member list and the ignore marks.
#include <vector>

#include "chatlink/captions.h"
#include "chat_line_status.h"
#include "chatlink/chat_room.h"
#include "client/room/chat_lines.h"
#include "client/room/member_ignore.h"
#include "client/room/member_list.h"
#include "client/room/member_matching.h"
#include "commands/group_commands.h"

namespace lumivex::cli {
namespace {

int NoRoom(CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    return context.Fail(kNotThere, "no chat room is open in the client");
}

int Say(CommandContext& context) {
    const auto line = context.ClientArgument(context.request().text);
    if (!line) return kBadUsage;
    const ChatLineOutcome outcome = TrySendChatLine(*line, context.limit());
    if (outcome == ChatLineOutcome::kSent) return context.Done();
    if (outcome == ChatLineOutcome::kNoRoom) return NoRoom(context);
    const ChatLineStatus status = StatusOfChatLine(
        outcome, static_cast<double>(context.limit().duration.count()) / 1000.0);
    return context.Fail(status.status, status.message);
}

int SayFile(CommandContext& context) {
    const auto text = context.TextOrFile();
    if (!text) return kBadUsage;
    if (LocateChatRoom() == nullptr) return NoRoom(context);
    const ChatLineOutcome said = SendChatLines(*text, WaitSeconds, context.limit());
    if (said == ChatLineOutcome::kSent) return context.Done();
    if (said == ChatLineOutcome::kNoRoom) {
        return context.Fail(kFailed, "the room closed; a line did not reach it and the lines "
                                     "after it were not said");
    }
    const ChatLineStatus status = StatusOfChatLine(
        said, static_cast<double>(context.limit().duration.count()) / 1000.0);
    return context.Fail(status.status, status.message + "; the lines after it were not said");
}

int SayBoldInitials(CommandContext& context) {
    const auto text = context.ClientArgument(context.request().text);
    if (!text) return kBadUsage;
    if (LocateChatRoom() == nullptr) return NoRoom(context);
    context.report().Text("line", SendBoldInitialsLine(*text));
    return context.Done();
}

int Caption(CommandContext& context) {
    const WindowHandle room = LocateChatRoom();
    if (room == nullptr) return NoRoom(context);
    context.report().Text("caption", ReadWindowCaption(room));
    return context.Done();
}

// The names of the room's members in list order, read as the ignore operations read
// them; nullopt after saying why not, with the exit status in `status`.
std::optional<std::vector<std::string>> MemberNames(CommandContext& context, int& status) {
    const OpenedPeopleList people = OpenPeopleList();
    if (people.room == nullptr) {
        status = NoRoom(context);
        return std::nullopt;
    }
    if (!people.process) {
        status = context.Fail(kFailed, "cannot read the client's memory behind the people list");
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < people.count; ++i) {
        auto name = TryReadMemberName(people.process, people.list, i);
        if (!name) {
            status = context.Fail(kFailed, "the people list stopped answering");
            return std::nullopt;
        }
        names.push_back(std::move(*name));
    }
    return names;
}

int MembersList(CommandContext& context) {
    int status = kDone;
    auto names = MemberNames(context, status);
    if (!names) return status;
    if (context.request().without_me) {
        const std::string me = ReadSignedOnName();
        std::erase(*names, me);
    }
    context.report().JsonNumber("count", static_cast<long long>(names->size()));
    context.report().Names("names", *names);
    return context.Done();
}

int MembersCount(CommandContext& context) {
    if (LocateChatRoom() == nullptr) return NoRoom(context);
    context.report().Number("count", CountRoomMembers());
    return context.Done();
}

// The members an ignore command will work, by the same rules as the library's search:
// equal or containing (letter case ignored), the signed-on name left out unless
// `include_self`; only the first unless `every`.
std::vector<std::string> Matching(const std::vector<std::string>& names, std::string_view wanted,
                                  bool equal, bool include_self, bool every) {
    const std::string me = ReadSignedOnName();
    std::vector<std::string> matched;
    for (const std::string& name : names) {
        const bool matches =
            equal ? NameEqualsIgnoringCase(name, wanted) : NameContainsIgnoringCase(name, wanted);
        if (!matches || (!include_self && name == me)) continue;
        matched.push_back(name);
        if (!every) break;
    }
    return matched;
}

int IgnoreIndex(CommandContext& context) {
    int status = kDone;
    auto names = MemberNames(context, status);
    if (!names) return status;
    const int index = context.request().number;
    if (index >= static_cast<int>(names->size())) {
        return context.Fail(kNotThere, "no member at position " + std::to_string(index) +
                                           " (the room has " + std::to_string(names->size()) +
                                           ")");
    }
    if (ToggleMemberIgnore(index, context.limit()) == Completion::kTimedOut) {
        return context.TimedOut("the member window or its check box",
                                "the mark may not have changed; a member window opened was "
                                "asked to close");
    }
    context.report().Names("members", {(*names)[static_cast<std::size_t>(index)]});
    return context.Done();
}

int IgnoreByName(CommandContext& context, ClientAction action) {
    const auto wanted = context.ClientArgument(context.request().text);
    if (!wanted) return kBadUsage;
    int status = kDone;
    auto names = MemberNames(context, status);
    if (!names) return status;
    const bool all = action == ClientAction::kIgnoreAll;
    const std::vector<std::string> matched =
        Matching(*names, *wanted, action == ClientAction::kIgnoreName, all, all);
    if (matched.empty()) {
        return context.Fail(kNotThere, "no member of the room matches \"" +
                                           context.request().text + "\"" +
                                           (all ? "" : " (yourself left out)"));
    }
    Completion completion = Completion::kCompleted;
    switch (action) {
        case ClientAction::kIgnoreName:
            completion = ToggleIgnoreByName(*wanted, context.limit());
            break;
        case ClientAction::kIgnoreFirst:
            completion = IgnoreMemberMatching(*wanted, context.limit());
            break;
        case ClientAction::kUnignoreFirst:
            completion = UnignoreMemberMatching(*wanted, context.limit());
            break;
        default:
            completion = ToggleIgnoreAllMatching(*wanted, context.limit());
            break;
    }
    if (completion == Completion::kTimedOut) {
        return context.TimedOut(
            "a member window or its check box",
            all ? "the members before that one were toggled; the rest were not"
                : "the mark may not have changed and nothing was told to the room");
    }
    context.report().Names("members", matched);
    return context.Done();
}

}  // namespace

int RunRoomCommand(CommandContext& context) {
    switch (const ClientAction action = context.request().action) {
        case ClientAction::kRoomSay: return Say(context);
        case ClientAction::kRoomSayFile: return SayFile(context);
        case ClientAction::kRoomSayBoldInitials: return SayBoldInitials(context);
        case ClientAction::kRoomCaption: return Caption(context);
        case ClientAction::kMembersList: return MembersList(context);
        case ClientAction::kMembersCount: return MembersCount(context);
        case ClientAction::kIgnoreIndex: return IgnoreIndex(context);
        case ClientAction::kIgnoreName:
        case ClientAction::kIgnoreFirst:
        case ClientAction::kUnignoreFirst:
        case ClientAction::kIgnoreAll: return IgnoreByName(context, action);
        default: break;
    }
    return context.Fail(kBadUsage, "not a room command");
}

}  // namespace lumivex::cli
