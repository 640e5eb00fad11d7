/*
 * Picks the font family for a requested design-time family. Two families have a fixed list of
 * look-alikes, which are tried in order against a caller-supplied check for whether a family is
 * installed.
 */
#include "app/font_choice.h"

namespace lumivex {

std::vector<std::string_view> FontFamiliesToTry(std::string_view family) {
    if (family == "Arial Narrow") {
        return {"Arial Narrow", "Liberation Sans Narrow", "Nimbus Sans Narrow", "Arial",
                "Liberation Sans"};
    }
    if (family == "MS Sans Serif") {
        return {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma"};
    }
    // Any other family has no look-alikes and is the only candidate.
    return {family};
}

std::string_view ChooseFontFamily(std::string_view family,
                                  const std::function<bool(std::string_view)>& is_installed) {
    for (std::string_view candidate : FontFamiliesToTry(family)) {
        if (is_installed(candidate)) {
            return candidate;
        }
    }
    return family;
}

}  // namespace lumivex
