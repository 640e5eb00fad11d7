#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace lumivex {

// How a menu item's text is searched: a buffer of 100 characters starts as 100 spaces,
// the window system copies the item's text ("&" marks included) and a terminating zero
// into it (at most 99 characters of text), and the rest keeps its spaces. The whole
// buffer is searched, so the spaces behind the zero character can match too.
inline constexpr std::size_t kMenuTextBufferSize = 100;

// The buffer before the copy: 100 spaces.
std::string BlankMenuTextBuffer();

// Whether the lower-cased buffer contains the lower-cased `wanted` anywhere in it.
bool MenuTextBufferContains(std::string_view buffer, std::string_view wanted);

}  // namespace lumivex
