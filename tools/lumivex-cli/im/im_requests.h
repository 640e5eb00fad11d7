#pragma once
// What the im commands ask for. Texts are as the terminal wrote them; the command
// converts them to the client's code page.
#include <string>
#include <variant>

namespace lumivex::cli {

// im send NAME MESSAGE
struct ImSend {
    std::string name;
    std::string message;
    bool operator==(const ImSend&) const = default;
};

// im conversation | im last | im sender: what is read from the instant-message window.
enum class ImPart { kConversation, kLastMessage, kSender };
struct ImRead {
    ImPart part = ImPart::kConversation;
    bool operator==(const ImRead&) const = default;
};

// im buddy-name
struct ImBuddyName {
    bool operator==(const ImBuddyName&) const = default;
};

// im reply TEXT
struct ImReply {
    std::string text;
    bool operator==(const ImReply&) const = default;
};

// im on [--for NAME] | im off [--for NAME]
struct ImSwitch {
    bool on = true;
    std::string name;  // empty: for everyone
    bool operator==(const ImSwitch&) const = default;
};

using ImRequest = std::variant<ImSend, ImRead, ImBuddyName, ImReply, ImSwitch>;

}  // namespace lumivex::cli
