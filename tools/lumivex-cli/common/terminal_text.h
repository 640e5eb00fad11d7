#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/encoding.h"
#include "util/utf8.h"

namespace lumivex::cli {

// The encoding of the terminal when none is asked for: UTF-8 when the locale says so
// (or says nothing), Windows-1252 bytes for the C locale and on Windows.
Encoding DefaultEncoding();

// Terminal text to the system's Windows-1252 text. On failure returns nullopt and a
// one-line message: that the text holds a zero byte, that it is not valid UTF-8 at a byte
// (counted from 1; overlong forms and surrogates are not), or which character
// Windows-1252 cannot hold.
std::optional<std::string> FromTerminal(std::string_view text, Encoding encoding,
                                        std::string& error);

// Whether `text` holds a zero byte, which would cut the line short in the client's text
// box and means nothing in markup: most likely the text is UTF-16. `error` then says so.
bool HoldsZeroByte(std::string_view text, std::string& error);

// Whether an input starts with a UTF-16 byte-order mark (FF FE or FE FF), as text saved
// as "Unicode" by Notepad does; such input is refused with kUtf16InputError.
bool StartsWithUtf16Mark(std::string_view text);
inline constexpr const char* kUtf16InputError =
    "the input is UTF-16 (it starts with a UTF-16 byte-order mark); save it as UTF-8 or ANSI "
    "and try again";

// Appends Windows-1252 text in the terminal's encoding.
void AppendForTerminal(std::string_view text, Encoding encoding, std::string& out);

// The 0-based offset of the first byte of the first sequence that is not valid UTF-8 (a
// stray continuation byte, a sequence cut short, an overlong form, a surrogate or a code
// point above U+10FFFF), or nullopt when all of it is valid.
std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text);

using lumivex::AsciiPrefixLength;  // util/utf8.h

}  // namespace lumivex::cli
