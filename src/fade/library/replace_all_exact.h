#pragma once
#include <string>
#include <string_view>

namespace lumivex {

// Replaces every occurrence of `find` in `text` (exact, case-sensitive) with
// `replacement`, left to right without overlaps. Only the original text is searched:
// text a replacement puts in is never searched again, so a replacement that contains
// `find` replaces each original occurrence once, and the call always ends, in time
// linear in the lengths. An empty `find` leaves the text unchanged.
std::string ReplaceAllExact(std::string_view text, std::string_view find,
                            std::string_view replacement);

}  // namespace lumivex
