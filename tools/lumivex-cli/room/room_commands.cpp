// room, members and ignore: the open chat room, its member list and the ignore marks.
#include "room/room_commands.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chatlink/captions.h"
#include "chatlink/chat_room.h"
#include "client/room/bold_initials.h"
#include "client/room/chat_lines.h"
#include "client/room/chat_lines_plan.h"
#include "client/room/member_ignore.h"
#include "client/room/member_list.h"
#include "client/room/member_matching.h"
#include "common/act_ending.h"
#include "common/chat_line_status.h"

namespace lumivex::cli {
namespace {

int NoRoom(CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    return context.Fail(kNotThere, "no chat room is open in the client");
}

// Says one line in the client's code page; `reported` goes in the report once it is said.
int SayOneLine(const std::string& line, CommandContext& context, bool reported) {
    const ChatLineOutcome outcome = TrySendChatLine(line, context.limit());
    if (outcome == ChatLineOutcome::kNoRoom) return NoRoom(context);
    const ChatLineStatus status = StatusOfChatLine(
        outcome, static_cast<double>(context.limit().duration.count()) / 1000.0);
    if (status.status != kDone) return context.Fail(status.status, status.message);
    if (reported) context.report().Text("line", line);
    return context.Done();
}

int SayLine(const RoomSay& say, CommandContext& context) {
    const auto line = context.ClientArgument(say.text);
    if (!line) return kBadUsage;
    return SayOneLine(*line, context, /*reported=*/false);
}

int SayFile(const RoomSay& say, CommandContext& context) {
    const auto text = context.LinesOrFile(say.text, say.file);
    if (!text) return kBadUsage;
    if (LocateChatRoom() == nullptr) return NoRoom(context);
    const ChatLinesResult said = SendChatLines(*text, WaitSeconds, context.limit());
    if (said.outcome == ChatLineOutcome::kSent) return context.Done();
    // Which lines went and where it stopped, so that a retry repeats none of them.
    const std::string stopped = "stopped at line " + std::to_string(said.stopped_at) + ": ";
    const std::string progress = "; lines said before it: " + LineNumbersText(said.said) +
                                 "; the lines after it were not sent";
    if (said.outcome == ChatLineOutcome::kNoRoom) {
        return context.Fail(kFailed, stopped + "the room closed and the line did not reach it" +
                                         progress);
    }
    const ChatLineStatus status = StatusOfChatLine(
        said.outcome, static_cast<double>(context.limit().duration.count()) / 1000.0);
    return context.Fail(status.status, stopped + status.message + progress);
}

int SayBoldInitials(const RoomSay& say, CommandContext& context) {
    const auto text = context.ClientArgument(say.text);
    if (!text) return kBadUsage;
    return SayOneLine(BoldInitialsLine(*text), context, /*reported=*/true);
}

int Run(const RoomSay& say, CommandContext& context) {
    if (say.file) return SayFile(say, context);
    if (say.bold_initials) return SayBoldInitials(say, context);
    return SayLine(say, context);
}

int Run(const RoomCaption&, CommandContext& context) {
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

int Run(const MembersList& list, CommandContext& context) {
    int status = kDone;
    auto names = MemberNames(context, status);
    if (!names) return status;
    if (list.without_me) {
        const std::string me = ReadSignedOnName();
        std::erase(*names, me);
    }
    context.report().JsonNumber("count", static_cast<long long>(names->size()));
    context.report().Names("names", *names);
    return context.Done();
}

int Run(const MembersCount&, CommandContext& context) {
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

// How an ignore ended: the members whose marks turned are printed when all went well;
// otherwise standard error says which were and where it stopped.
int EndIgnore(const IgnoreResult& result, CommandContext& context) {
    std::string before;
    for (const std::string& name : result.toggled) before += (before.empty() ? "" : ", ") + name;
    const std::size_t count = result.toggled.size();
    const std::string toggled = count == 0   ? "no mark was toggled"
                                : count == 1 ? "the mark of " + before + " was toggled"
                                             : "the marks of " + before + " were toggled";
    const std::string member = "\"" + result.stopped_at + "\"";
    if (result.outcome == ActOutcome::kDone) {
        context.report().Names("members", result.toggled);
        if (!result.announced || *result.announced == ChatLineOutcome::kSent)
            return context.Done();
        const ChatLineStatus line = StatusOfChatLine(
            *result.announced, static_cast<double>(context.limit().duration.count()) / 1000.0);
        // The mark turned; only the line is in question. A retry would turn it back.
        return context.Fail(line.status == kNotThere ? kFailed : line.status,
                            toggled + ", but the announcement: " + line.message);
    }
    return EndByAct(
        result.outcome,
        {.not_there = "no member to work",
         .waited_for = "a member window for " + member + " or its check box",
         .done_before = toggled + "; the mark of " + member +
                        " was not clicked and nothing was told to the room",
         .not_done = toggled + "; the click on the mark of " + member +
                     " did not reach the client: that mark is as it was",
         .press = "the click on the mark of " + member,
         .what_now = toggled + " before it; that mark may still turn: look at the member "
                     "before trying again (a second try would turn it back)"},
        context);
}

int Run(const IgnoreIndex& ignore, CommandContext& context) {
    int status = kDone;
    auto names = MemberNames(context, status);
    if (!names) return status;
    const int index = ignore.index;
    if (index >= static_cast<int>(names->size())) {
        return context.Fail(kNotThere, "no member at position " + std::to_string(index) +
                                           " (the room has " + std::to_string(names->size()) +
                                           ")");
    }
    return EndIgnore(ToggleMemberIgnore(index, context.limit()), context);
}

// How an ignore command by name finds its members, and what it toggles.
struct IgnoreByName {
    std::string_view wanted;   // as given
    bool equal = false;        // the whole name, not a part of it
    bool every = false;        // every match, yourself included; else the first, never you
    std::function<IgnoreResult(const std::string& wanted_1252, WaitLimit)> toggle;
};

int RunIgnoreByName(const IgnoreByName& ignore, CommandContext& context) {
    const auto wanted = context.ClientArgument(ignore.wanted);
    if (!wanted) return kBadUsage;
    int status = kDone;
    auto names = MemberNames(context, status);
    if (!names) return status;
    const std::vector<std::string> matched =
        Matching(*names, *wanted, ignore.equal, ignore.every, ignore.every);
    if (matched.empty()) {
        return context.Fail(kNotThere, "no member of the room matches \"" +
                                           std::string(ignore.wanted) + "\"" +
                                           (ignore.every ? "" : " (yourself left out)"));
    }
    return EndIgnore(ignore.toggle(*wanted, context.limit()), context);
}

int Run(const IgnoreName& ignore, CommandContext& context) {
    return RunIgnoreByName({ignore.name, /*equal=*/true, /*every=*/false,
                            [](const std::string& name, WaitLimit limit) {
                                return ToggleIgnoreByName(name, limit);
                            }},
                           context);
}

int Run(const IgnoreFirst& ignore, CommandContext& context) {
    return RunIgnoreByName({ignore.part, false, false,
                            [unignore = ignore.unignore](const std::string& part,
                                                         WaitLimit limit) {
                                return unignore ? UnignoreMemberMatching(part, limit)
                                                : IgnoreMemberMatching(part, limit);
                            }},
                           context);
}

int Run(const IgnoreAll& ignore, CommandContext& context) {
    return RunIgnoreByName({ignore.part, false, /*every=*/true,
                            [](const std::string& part, WaitLimit limit) {
                                return ToggleIgnoreAllMatching(part, limit);
                            }},
                           context);
}

}  // namespace

int RunCommand(const RoomRequest& request, CommandContext& context) {
    return std::visit([&context](const auto& command) { return Run(command, context); },
                      request);
}

}  // namespace lumivex::cli
