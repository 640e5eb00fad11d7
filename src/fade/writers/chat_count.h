#pragma once
// How each chat counts the length of a line: the unit its limit is in, and what it adds
// to the line on its way (IRC's relay prefix, command and line end).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fade/styled_line.h"
#include "fade/writers/dialect.h"

namespace lumivex {

enum class LengthUnit : std::uint8_t {
    kCharacters,      // the chat client's: Windows-1252 characters, a byte each
    kCodePoints,      // Unicode code points: Discord, forums, web pages, terminals
    kUtf16CodeUnits,  // Minecraft (Java's String.length()): beyond U+FFFF counts 2
    kIrcBytes,        // bytes of UTF-8 in the line as the server relays it (IrcRelay)
};

// The unit of the chat each dialect writes for.
LengthUnit LengthUnitOf(Dialect dialect);
// How messages and help name it: "characters", "code points", "UTF-16 code units",
// "bytes".
std::string_view LengthUnitName(LengthUnit unit);

// A written line counted in `encoding`. UTF-8 is read as DecodeUtf8 reads it, so an
// ill-formed sequence counts as one U+FFFD.
std::size_t CountCodePoints(std::string_view text, TextEncoding encoding);
std::size_t CountUtf16CodeUnits(std::string_view text, TextEncoding encoding);
std::size_t CountUtf8Bytes(std::string_view text, TextEncoding encoding);

// IRC's line: at most 512 bytes, counting the CR LF at its end (RFC 1459 and RFC 2812,
// 2.3). What limits a message is the line the server relays to the others in the
// channel, `:nick!user@host PRIVMSG #channel :text` CR LF, which is longer than the
// line the sender wrote by its prefix.
inline constexpr std::size_t kIrcLineLimit = 512;
// The longest prefix the protocol gives: a nickname of 9 (RFC 2812, 1.2.1), a user name
// of 10 (the servers' usual USERLEN, the "~" included) and a host name of 63 (RFC 2812,
// 2.3.1), with "!" and "@".
inline constexpr std::size_t kLongestIrcPrefix = 9 + 1 + 10 + 1 + 63;
// The longest channel name: 50 (RFC 2812, 1.3).
inline constexpr std::size_t kLongestIrcChannel = 50;

// What IRC adds around the text of a message: the bytes of the sender's nick!user@host
// and of the channel's name.
struct IrcRelay {
    std::size_t prefix_bytes = kLongestIrcPrefix;
    std::size_t channel_bytes = kLongestIrcChannel;
    friend bool operator==(const IrcRelay&, const IrcRelay&) = default;
};
// The bytes of a relayed line besides its text: ":" prefix " " "PRIVMSG " channel " :"
// and CR LF.
std::size_t IrcLineOverhead(const IrcRelay& relay);

// The written line's length as the dialect's chat counts it (LengthUnitOf), IRC's
// additions included.
std::size_t ChatLength(std::string_view written, TextEncoding encoding, Dialect dialect,
                       const IrcRelay& relay);

}  // namespace lumivex
