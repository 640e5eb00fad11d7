#pragma once
// What the keyword and menu commands ask for. Texts are as the terminal wrote them; the
// command converts them to the client's code page.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumivex::cli {

// keyword go TEXT
struct KeywordGo {
    std::string text;  // a keyword or aol:// link
    bool operator==(const KeywordGo&) const = default;
};

// keyword link KIND TEXT
struct KeywordLink {
    std::string kind;  // "21", "2" or "61"
    std::string text;
    bool operator==(const KeywordLink&) const = default;
};

// menu run MENU ITEM | menu run --text TEXT
struct MenuRun {
    int menu = 0;  // positions from 0
    int item = 0;
    std::optional<std::string> text;  // the first item holding it, instead of positions
    bool operator==(const MenuRun&) const = default;
};

// menu toolbar ICON KEY...
struct MenuToolbar {
    int icon = 0;                   // from 1
    std::vector<std::string> keys;  // "down", "up" or "right"
    bool operator==(const MenuToolbar&) const = default;
};

using MenuRequest = std::variant<KeywordGo, KeywordLink, MenuRun, MenuToolbar>;

}  // namespace lumivex::cli
