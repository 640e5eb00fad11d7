#pragma once
#include <functional>
#include <string_view>
#include <vector>

namespace lumivex {

// The families to try, in order, for a family the windows ask for: the family itself,
// then look-alikes for machines that lack it (Wine, Linux desktops).
std::vector<std::string_view> FontFamiliesToTry(std::string_view family);

// The first of those that is installed; the family asked for when none is, so the
// font mapper picks its nearest match.
std::string_view ChooseFontFamily(std::string_view family,
                                  const std::function<bool(std::string_view)>& is_installed);

}  // namespace lumivex
