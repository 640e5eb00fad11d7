#pragma once
// What the profile, prefs, account and transfer commands ask for. Texts are as the
// terminal wrote them; the command converts them to the client's code page.
#include <string>
#include <variant>

namespace lumivex::cli {

// profile read NAME
struct ProfileRead {
    std::string name;
    bool operator==(const ProfileRead&) const = default;
};

// prefs set-mail
struct PrefsSetMail {
    bool operator==(const PrefsSetMail&) const = default;
};

// account name
struct AccountName {
    bool operator==(const AccountName&) const = default;
};

// account master
struct AccountMaster {
    bool operator==(const AccountMaster&) const = default;
};

// transfer status
struct TransferStatus {
    bool operator==(const TransferStatus&) const = default;
};

using AccountRequest =
    std::variant<ProfileRead, PrefsSetMail, AccountName, AccountMaster, TransferStatus>;

}  // namespace lumivex::cli
