// The command line of the im commands.
#include "im/im_command_line.h"

namespace lumivex::cli {

void AddImCommands(CLI::App& im, ParseState& state, const RequestSink<ImRequest>& chosen) {
    auto [send, message] = AddClientCommand<ImSend>(
        state, im, "send", "send MESSAGE to the screen name NAME",
        "  lumivex-cli im send \"Some Member\" \"are you there?\"\n", chosen);
    AddText(send, "NAME", message.name, "the recipient's screen name")->required();
    AddText(send, "MESSAGE", message.message, "the message")->required();
    AddTimeoutOption(send, state);

    struct Reader {
        const char* name;
        const char* description;
        ImPart part;
    };
    for (const Reader& reader : {
             Reader{"conversation", "print the whole conversation of the instant-message window",
                    ImPart::kConversation},
             Reader{"last", "print the last message of the instant-message window",
                    ImPart::kLastMessage},
             Reader{"sender", "print who sent the instant message (from the window's caption)",
                    ImPart::kSender},
         }) {
        auto [read, what] = AddClientCommand<ImRead>(
            state, im, reader.name, reader.description,
            std::string("  lumivex-cli im ") + reader.name + " --json\n", chosen);
        what.part = reader.part;
        AddJsonOption(read, state);
    }
    auto [buddy_name, _] = AddClientCommand<ImBuddyName>(
        state, im, "buddy-name", "print the screen name of the messenger's buddy list",
        "  lumivex-cli im buddy-name --json\n", chosen);
    AddJsonOption(buddy_name, state);

    auto [reply, answer] = AddClientCommand<ImReply>(
        state, im, "reply", "answer the first instant-message window with TEXT (named on standard error)",
        "  lumivex-cli im reply \"back in five\"\n", chosen);
    AddText(reply, "TEXT", answer.text, "the answer")->required();
    AddTimeoutOption(reply, state);  // for a client still busy with the press of send

    for (const bool on : {true, false}) {
        auto [command, to] = AddClientCommand<ImSwitch>(
            state, im, on ? "on" : "off",
            on ? "switch instant messages on, for everyone or for one screen name"
               : "switch instant messages off, for everyone or for one screen name",
            on ? "  lumivex-cli im on\n  lumivex-cli im on --for \"Some Member\"\n"
               : "  lumivex-cli im off\n  lumivex-cli im off --for \"Some Member\"\n",
            chosen);
        to.on = on;
        command.add_option("--for", to.name, "only for this screen name")->type_name("NAME");
        AddTimeoutOption(command, state);
    }
}

}  // namespace lumivex::cli
