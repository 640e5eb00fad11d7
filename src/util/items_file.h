#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lumivex {

// The items of an items file, in order. Items are separated by commas or line ends
// (CR LF, or a lone CR or LF); spaces in front of an item are skipped. An item that
// starts with a double quote runs to the next double quote and is taken without the
// quotes, commas included; anything between the closing quote and the next separator
// is dropped. Any other item runs to the next comma or line end, as it stands.
// An empty line is one empty item; the line end after the last item adds none.
std::vector<std::string> ParseItemsFile(std::string_view contents);

}  // namespace lumivex
