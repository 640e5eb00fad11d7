#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace lumivex {

// The client proposes a forwarded mail's subject with a five-character prefix in front
// ("Fwd: "). Forwarding can drop it.
inline constexpr std::size_t kForwardPrefixLength = 5;

// The subject without its first five characters, whatever they are; a subject of five
// characters or fewer becomes empty text.
std::string SubjectWithoutForwardPrefix(std::string_view subject);

}  // namespace lumivex
