#pragma once
// What the room, members and ignore commands ask for. Texts are as the terminal wrote
// them; the command converts them to the client's code page.
#include <optional>
#include <string>
#include <variant>

namespace lumivex::cli {

// room say TEXT | room say --file FILE | room say --bold-initials TEXT
struct RoomSay {
    std::string text;
    std::optional<std::string> file;  // say every line of it ("-": standard input)
    bool bold_initials = false;
    bool operator==(const RoomSay&) const = default;
};

// room caption
struct RoomCaption {
    bool operator==(const RoomCaption&) const = default;
};

// members list [--without-me]
struct MembersList {
    bool without_me = false;  // leave out the signed-on name
    bool operator==(const MembersList&) const = default;
};

// members count
struct MembersCount {
    bool operator==(const MembersCount&) const = default;
};

// ignore index N
struct IgnoreIndex {
    int index = 0;  // the member's position in the list, from 0
    bool operator==(const IgnoreIndex&) const = default;
};

// ignore name NAME
struct IgnoreName {
    std::string name;
    bool operator==(const IgnoreName&) const = default;
};

// ignore first PART [--say unignored]
struct IgnoreFirst {
    std::string part;
    bool unignore = false;  // tell the room "unignored" instead of "ignored"
    bool operator==(const IgnoreFirst&) const = default;
};

// ignore all PART
struct IgnoreAll {
    std::string part;
    bool operator==(const IgnoreAll&) const = default;
};

using RoomRequest = std::variant<RoomSay, RoomCaption, MembersList, MembersCount, IgnoreIndex,
                                 IgnoreName, IgnoreFirst, IgnoreAll>;

}  // namespace lumivex::cli
