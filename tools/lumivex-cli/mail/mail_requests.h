#pragma once
// What the mail commands ask for. Texts are as the terminal wrote them; the command
// converts them to the client's code page.
#include <optional>
#include <string>
#include <variant>

namespace lumivex::cli {

// A mail's text: --text TEXT, or --file FILE ("-": standard input); neither is an empty
// text.
struct MailText {
    std::string text;
    std::optional<std::string> file;
    bool operator==(const MailText&) const = default;
};

// mail send --to NAMES --subject TEXT [--text TEXT | --file FILE]
struct MailSend {
    std::string to;  // the recipients, as the client takes them
    std::string subject;
    MailText text;
    bool operator==(const MailSend&) const = default;
};

// mail forward --to NAMES [--text TEXT | --file FILE] [--drop-prefix]
struct MailForward {
    std::string to;
    MailText text;
    bool drop_prefix = false;  // take the five-character "Fwd: " off the subject
    bool operator==(const MailForward&) const = default;
};

// mail close
struct MailClose {
    bool operator==(const MailClose&) const = default;
};

// mail errors
struct MailErrors {
    bool operator==(const MailErrors&) const = default;
};

using MailRequest = std::variant<MailSend, MailForward, MailClose, MailErrors>;

}  // namespace lumivex::cli
